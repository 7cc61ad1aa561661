#pragma once

#include "AAX.h"

// The host's side of parameter automation: the plug-in asks, the host decides
// and answers with UpdateParameterNormalizedValue.
class AAX_IAutomationDelegate {
 public:
  virtual ~AAX_IAutomationDelegate() {}
  virtual AAX_Result RegisterParameter(AAX_CParamID id) = 0;
  virtual AAX_Result UnregisterParameter(AAX_CParamID id) = 0;
  virtual AAX_Result PostSetValueRequest(AAX_CParamID id, double normalizedValue) = 0;
  virtual AAX_Result PostTouchRequest(AAX_CParamID id) = 0;
  virtual AAX_Result PostReleaseRequest(AAX_CParamID id) = 0;
  virtual AAX_Result GetTouchState(AAX_CParamID id, bool* touched) = 0;
};
