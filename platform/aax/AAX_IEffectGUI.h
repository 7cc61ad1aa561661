#pragma once

#include "AAX.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IViewContainer.h"

// The per-instance GUI object as the host drives it.
class AAX_IEffectGUI {
 public:
  virtual ~AAX_IEffectGUI() {}
  virtual AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) = 0;
  virtual AAX_Result Uninitialize() = 0;
  // Hands over the host's window for the view, or takes it away (null).
  virtual AAX_Result SetViewContainer(AAX_IViewContainer* container) = 0;
  virtual AAX_Result ParameterUpdated(AAX_CParamID id) = 0;
  // The host's periodic wake-up on its GUI thread.
  virtual AAX_Result TimerWakeup() = 0;
  virtual AAX_Result GetViewSize(AAX_Point* size) const = 0;
};

typedef AAX_IEffectGUI* (*AAX_CreateEffectGUIProc)();
