#pragma once

#include "AAX.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_IString.h"

// One published parameter, addressed by its identifier; values are normalised.
class AAX_IParameter {
 public:
  virtual ~AAX_IParameter() {}
  virtual AAX_CParamID Identifier() const = 0;
  virtual const char* Name() const = 0;
  virtual double GetNormalizedValue() const = 0;
  virtual double GetNormalizedDefaultValue() const = 0;
  // Asks the host for the value (through the automation delegate when there is one).
  virtual void SetNormalizedValue(double value) = 0;
  // Stores a value the host decided on.
  virtual void UpdateNormalizedValue(double value) = 0;
  virtual bool GetValueString(double normalized, AAX_IString* text) const = 0;
  virtual int32_t GetNumberOfSteps() const = 0;
  virtual void SetNumberOfSteps(int32_t steps) = 0;
  virtual AAX_EParameterType GetType() const = 0;
  virtual void SetType(AAX_EParameterType type) = 0;
  virtual bool Automatable() const = 0;
  virtual void SetAutomationDelegate(AAX_IAutomationDelegate* delegate) = 0;
  virtual void Touch() = 0;
  virtual void Release() = 0;
};
