/*
 * Holds one parameter as a normalised value and converts to the real type T only when asked,
 * through its own copies of the taper and display delegates. With an automation delegate, a set
 * request goes to the host and the stored value changes only when UpdateNormalizedValue is called;
 * without one, the request is stored directly.
 */
#pragma once

#include <memory>
#include <string>

#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

// A parameter of real type T behind a taper and a display delegate.
template <typename T>
class AAX_CParameter : public AAX_IParameter {
 public:
  // Clones both delegates, so temporaries may be passed in. The default is given as a real value
  // and stored normalised.
  AAX_CParameter(AAX_CParamID id, const char* name, T defaultValue, const AAX_ITaperDelegate<T>& taper,
                 const AAX_IDisplayDelegate<T>& display, bool automatable)
      : mId(id),
        mName(name),
        mTaper(taper.Clone()),
        mDisplay(display.Clone()),
        mDefault(taper.RealToNormalized(defaultValue)),
        mValue(mDefault),
        mAutomatable(automatable) {}

  // The pointer refers to this object's string and is valid only while the parameter lives.
  AAX_CParamID Identifier() const override { return mId.c_str(); }
  const char* Name() const override { return mName.c_str(); }
  double GetNormalizedValue() const override { return mValue; }
  double GetNormalizedDefaultValue() const override { return mDefault; }

  void SetNormalizedValue(double value) override {
    if (mDelegate)
      mDelegate->PostSetValueRequest(Identifier(), value);
    else
      UpdateNormalizedValue(value);
  }
  void UpdateNormalizedValue(double value) override {
    // The round trip through the taper snaps the value to what the taper can represent: a linear
    // taper from 0 to 1 with precision 1000 turns 0.12345 into 0.123.
    mValue = mTaper->RealToNormalized(mTaper->NormalizedToReal(value));
  }

  T GetValue() const { return mTaper->NormalizedToReal(mValue); }

  bool GetValueString(double normalized, AAX_IString* text) const override {
    return mDisplay->ValueToString(mTaper->NormalizedToReal(normalized), text);
  }
  int32_t GetNumberOfSteps() const override { return mSteps; }
  void SetNumberOfSteps(int32_t steps) override { mSteps = steps; }
  AAX_EParameterType GetType() const override { return mType; }
  void SetType(AAX_EParameterType type) override { mType = type; }
  bool Automatable() const override { return mAutomatable; }
  void SetAutomationDelegate(AAX_IAutomationDelegate* delegate) override {
    // The old delegate is released before the new one is registered; passing null just detaches.
    if (mDelegate) mDelegate->UnregisterParameter(Identifier());
    mDelegate = delegate;
    if (mDelegate) mDelegate->RegisterParameter(Identifier());
  }
  void Touch() override {
    if (mDelegate) mDelegate->PostTouchRequest(Identifier());
  }
  void Release() override {
    if (mDelegate) mDelegate->PostReleaseRequest(Identifier());
  }

 private:
  std::string mId;
  std::string mName;
  std::unique_ptr<AAX_ITaperDelegate<T>> mTaper;
  std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplay;
  // Must stay declared before mValue, which is initialised from it.
  double mDefault;
  double mValue;
  bool mAutomatable;
  int32_t mSteps = 0;
  AAX_EParameterType mType = AAX_eParameterType_Continuous;
  AAX_IAutomationDelegate* mDelegate = nullptr;
};
