/*
 * Moves data between the instance and the algorithm's private fields on the host's timer. A
 * wake-up first reads the latency field and passes a changed value to the host; then, if the
 * controller wrapper has values queued, it patches them into a byte copy of the exchange block and
 * writes the copy back. An error in the latency step ends the wake-up before the queue is touched,
 * so those values stay queued.
 */
#include "KRV_AAX_DirectData.h"

#include <cstring>

#include "KRVAlgorithmContext.h"
#include "KRV_AAX_ParametersWrapper.h"

namespace {
// Where the slots lie in the block's bytes (the block is not standard layout).
size_t slotsOffset() {
  // Measured once on a real object, because offsetof is not guaranteed for a type that is not
  // standard layout.
  static const size_t offset = [] {
    KRVParameterExchangeBlock probe;
    return size_t(reinterpret_cast<char*>(probe.slots) - reinterpret_cast<char*>(&probe));
  }();
  return offset;
}
}  // namespace

AAX_IEffectDirectData* KRV_AAX_DirectData::create() { return new KRV_AAX_DirectData(); }

KRV_AAX_DirectData::KRV_AAX_DirectData() {
  // -1.0 marks a slot with nothing queued; deliverPending puts the mark back once a value is
  // copied.
  for (double& entry : pendingCopy) entry = -1.0;
}

AAX_Result KRV_AAX_DirectData::reportLatency(AAX_IPrivateDataAccess* access) {
  AAX_IController* host = Controller();
  if (!host) return AAX_SUCCESS;
  int32_t hostLatency = 0;
  AAX_Result result = host->GetSignalLatency(&hostLatency);
  if (result != AAX_SUCCESS) return result;
  result = access->ReadPortDirect(kKRVFieldLatency, 0, sizeof lastLatency, &lastLatency);
  if (result != AAX_SUCCESS) return result;
  // ResetFieldData fills the field with -1, so a negative value means no latency has been stored
  // yet.
  if (lastLatency != hostLatency && lastLatency >= 0) result = host->SetSignalLatency(lastLatency);
  return result;
}

AAX_Result KRV_AAX_DirectData::deliverPending(AAX_IPrivateDataAccess* access) {
  auto* parameters = dynamic_cast<KRV_AAX_PARAMETERS_WRAPPER*>(GetEffectParameters());
  if (!parameters) return AAX_SUCCESS;
  KRV_AAX_ControllerWrapper& wrapper = parameters->controller;
  if (!wrapper.isPendingDirty()) return AAX_SUCCESS;

  // Read first: a failed read leaves the values queued for the next wake-up.
  // The block holds the master's vtable, so it travels as plain bytes.
  unsigned char image[sizeof(KRVParameterExchangeBlock)];
  AAX_Result result = access->ReadPortDirect(kKRVFieldExchange, 0, sizeof image, image);
  if (result != AAX_SUCCESS) return result;
  if (!wrapper.takePending(pendingCopy)) return AAX_SUCCESS;

  double delivered[kKRVParameterCount];
  // Kept before the marks are restored, so a failed write can hand the same values back to the
  // queue.
  for (int32_t i = 0; i < kKRVParameterCount; ++i) delivered[i] = pendingCopy[i];
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) {
    if (pendingCopy[i] == -1.0) continue;
    const float value = float(pendingCopy[i]);
    // With 4-byte floats, slot 5 starts 20 bytes after slotsOffset().
    std::memcpy(image + slotsOffset() + size_t(i) * sizeof value, &value, sizeof value);
    pendingCopy[i] = -1.0;
  }
  result = access->WritePortDirect(kKRVFieldExchange, 0, sizeof image, image);
  if (result != AAX_SUCCESS) wrapper.requeuePending(delivered);
  return result;
}

AAX_Result KRV_AAX_DirectData::TimerWakeup_PrivateDataAccess(AAX_IPrivateDataAccess* access) {
  if (!access) return AAX_ERROR_NULL_OBJECT;
  const AAX_Result result = reportLatency(access);
  if (result != AAX_SUCCESS) return result;
  return deliverPending(access);
}
