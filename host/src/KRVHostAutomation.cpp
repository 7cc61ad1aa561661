/*
 * Counts the plug-in's touches and sends its set requests back to it as parameter updates, at once
 * or from a queue. Each request carries the source in force when it was made, so a delayed echo
 * reports the same source as an immediate one.
 */
#include "KRVHostAutomation.h"

AAX_Result KRVHostAutomation::RegisterParameter(AAX_CParamID id) {
  if (!id) return AAX_ERROR_INVALID_PARAMETER_ID;
  // A second registration keeps the touch count already there, as emplace does not overwrite.
  touches.emplace(id, 0);
  return AAX_SUCCESS;
}

AAX_Result KRVHostAutomation::UnregisterParameter(AAX_CParamID id) {
  if (id) touches.erase(id);
  return AAX_SUCCESS;
}

AAX_Result KRVHostAutomation::PostSetValueRequest(AAX_CParamID id, double normalizedValue) {
  ++setRequests;
  if (id) krvHostRecord(&requests, recordLimit, {'s', id});
  if (deferEchoes && id) {
    mDeferred.push_back({id, normalizedValue, mSource});
    return AAX_SUCCESS;
  }
  return update(id, normalizedValue, mSource);
}

void KRVHostAutomation::deliverDeferred() {
  std::vector<DeferredSet> due;
  // Emptied before the updates run: a set request made during one joins the next delivery instead
  // of growing the list being walked.
  due.swap(mDeferred);
  for (const DeferredSet& set : due) update(set.id.c_str(), set.value, set.source);
}

AAX_Result KRVHostAutomation::PostTouchRequest(AAX_CParamID id) {
  auto found = id ? touches.find(id) : touches.end();
  if (found == touches.end()) return AAX_ERROR_INVALID_PARAMETER_ID;
  ++found->second;
  krvHostRecord(&requests, recordLimit, {'t', id});
  return AAX_SUCCESS;
}

AAX_Result KRVHostAutomation::PostReleaseRequest(AAX_CParamID id) {
  auto found = id ? touches.find(id) : touches.end();
  if (found == touches.end()) return AAX_ERROR_INVALID_PARAMETER_ID;
  --found->second;
  krvHostRecord(&requests, recordLimit, {'r', id});
  return AAX_SUCCESS;
}

AAX_Result KRVHostAutomation::GetTouchState(AAX_CParamID id, bool* touched) {
  auto found = id ? touches.find(id) : touches.end();
  if (found == touches.end() || !touched) return AAX_ERROR_INVALID_PARAMETER_ID;
  *touched = found->second > 0;
  return AAX_SUCCESS;
}

AAX_Result KRVHostAutomation::update(AAX_CParamID id, double value, AAX_EUpdateSource source) {
  if (!effect) return AAX_ERROR_NOT_INITIALIZED;
  // `source` reaches only this update; set requests the effect makes meanwhile carry the parameter
  // source. The coefficients are generated even if the update fails, and the update's result is
  // the one returned.
  const AAX_Result result = withSource(AAX_eUpdateSource_Parameter, [&] {
    const AAX_Result r = effect->UpdateParameterNormalizedValue(id, value, source);
    effect->GenerateCoefficients();
    return r;
  });
  if (gui) gui->ParameterUpdated(id);
  return result;
}
