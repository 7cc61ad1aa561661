/*
 * Answers a plug-in's questions about its instance from the host side. Calls that reach the
 * context hold the recursive mutex given at construction, so a plug-in may make them from a render
 * or wake-up in which the same thread already holds it.
 */
#include "KRVHostController.h"

AAX_Result KRVHostController::GetSampleRate(AAX_CSampleRate* rate) const {
  if (!rate) return AAX_ERROR_NULL_OBJECT;
  std::lock_guard<std::recursive_mutex> hold(mLock);
  *rate = mContext.sampleRate();
  return AAX_SUCCESS;
}

AAX_Result KRVHostController::GetSignalLatency(int32_t* samples) const {
  if (!samples) return AAX_ERROR_NULL_OBJECT;
  // A planned failure returns before the write, so the caller's variable keeps its value.
  if (latencyAnswer != AAX_SUCCESS) return latencyAnswer;
  *samples = latency;
  return AAX_SUCCESS;
}

AAX_Result KRVHostController::SetSignalLatency(int32_t samples) {
  latency = samples;
  // Keeps the reports in order, repeats included, while latency holds the latest.
  latencyReports.push_back(samples);
  return AAX_SUCCESS;
}

AAX_Result KRVHostController::GetCurrentMeterValue(AAX_CTypeID meter, float* value) const {
  if (!value) return AAX_ERROR_NULL_OBJECT;
  std::lock_guard<std::recursive_mutex> hold(mLock);
  for (int k = 0; k < mContext.tapCount(); ++k) {
    if (mContext.tapId(k) != meter) continue;
    *value = const_cast<KRVHostContext&>(mContext).tap(k);
    return AAX_SUCCESS;
  }
  return AAX_ERROR_INVALID_FIELD_INDEX;
}

AAX_Result KRVHostController::PostPacket(AAX_CFieldIndex field, const void* data, uint32_t size) {
  if (!data) return AAX_ERROR_NULL_OBJECT;
  std::lock_guard<std::recursive_mutex> hold(mLock);
  if (!mContext.writePort(field, data, size)) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
  ++packetsPosted;
  return AAX_SUCCESS;
}
