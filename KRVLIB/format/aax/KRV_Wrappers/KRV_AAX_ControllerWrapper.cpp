/*
 * Routes each value of one plug-in instance between the product controller, the host, the preset
 * state, the editor and the engine. Slots below H go to the host, while slots H..N-1 wait in
 * pending until the timer side collects them with takePending. Numbers from N up are markers and
 * commands that are passed on but not stored. The batch counters are shared with the parameters
 * wrapper, which counts the host's echoes of an editor batch and closes it. Only pending and its
 * dirty flag are guarded by the mutex.
 */
#include "KRV_AAX_ControllerWrapper.h"

#include "KRVBaseParametersController.h"
#include "KRVGlobalSetting.h"
#include "KRVParameterTables.h"
#include "KRVPresetState.h"
#include "KRVProductHooks.h"
#include "KRV_AAX_ParametersWrapper.h"

namespace {
bool isHostSlot(int32_t index) { return index >= 0 && index < kKRVHostParameterCount; }
bool isSlot(int32_t index) { return index >= 0 && index < kKRVParameterCount; }
bool isQueuedSlot(int32_t index) { return index >= kKRVHostParameterCount && index < kKRVParameterCount; }
}  // namespace

KRV_AAX_ControllerWrapper::KRV_AAX_ControllerWrapper() {
  // Defaults first: the factory preset fills only its stored slots.
  for (int32_t i = 0; i < kKRVParameterCount; ++i) {
    // The preset hook works on a copy, and only its first P values are taken over, so slots P..N-1
    // keep their defaults whatever the hook writes there.
    values[i] = getParameterDefault(i);
    pending[i] = -1.0;
  }
  double preset[kKRVParameterCount];
  for (int32_t i = 0; i < kKRVParameterCount; ++i) preset[i] = values[i];
  getFactoryPreset(0, preset, nullptr, nullptr);
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) values[i] = preset[i];
}

KRV_AAX_ControllerWrapper::~KRV_AAX_ControllerWrapper() {
  delete parametersController;
  parametersController = nullptr;
  delete presetState;
  presetState = nullptr;
  if (editor) editor->controllerWrapperGone();
  editor = nullptr;
}

// forwardGuard breaks the loop that arises when the product controller answers parameterChanged by
// setting a parameter: the nested call is not sent back to it, but still reaches the host, editor
// and queue.
void KRV_AAX_ControllerWrapper::tellProductController(int32_t index, double value) {
  if (!parametersController || forwardGuard) return;
  forwardGuard = 1;
  parametersController->parameterChanged(index, value);
  forwardGuard = 0;
}

// The index is not tested here, so callers must pass H..N-1. A second value for the same slot
// replaces the first, and only the latest is delivered.
void KRV_AAX_ControllerWrapper::queue(int32_t index, double value) {
  std::lock_guard<std::mutex> hold(pendingLock);
  pending[index] = value;
  pendingDirty = 1;
}

void KRV_AAX_ControllerWrapper::setParameter(int32_t index, double value) {
  tellProductController(index, value);
  updateHostAndUndo(index, value);
  if (index >= kKRVHostParameterCount) {
    if (editor) {
      // The zoom number is N + 30, above the slots, so leaving here skips the editor push and
      // nothing else.
      if (index == kKRVZoomSettingNumber) return;
      editor->setParameterFromHost(index, value);
    }
    if (index < kKRVParameterCount) queue(index, value);
  }
  if (isSlot(index)) values[index] = value;
}

void KRV_AAX_ControllerWrapper::updateHostAndUndo(int32_t index, double value) {
  if (!isHostSlot(index)) return;
  if (owner) {
    const double v = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
    const char* id = gParameterIds[index];
    owner->TouchParameter(id);
    owner->SetParameterNormalizedValue(id, v);
    owner->ReleaseParameter(id);
  }
  // While a batch is active its single values stay out of the preset state. The flag is read
  // before and after the change, so the editor is told only when it flips.
  if (presetState && !batchActive && (getParameterKind(index) & kKRVKindStored)) {
    const bool wasModified = presetState->isActiveModified();
    presetState->parameterChanged(index, value);
    if (editor && presetState->isActiveModified() != wasModified) editor->presetModifiedChanged();
  }
}

void KRV_AAX_ControllerWrapper::editorBatchMarker(int32_t index) {
  if (index == kTagBatchBegin) {
    batchActive = 1;
    batchCounting = 1;
    batchCount = 0;
    batchEchoCount = 0;
    return;
  }
  // The begin marker is not counted but the end marker is, so three host pushes give a batchCount
  // of 4 and an expected value of 2. That is the batchEchoCount at which the third and last echo
  // arrives.
  batchEchoExpected = batchCount - 2;
  batchCounting = 0;
  batchCount = -1;
  // With no echo to wait for, or every one already in (a synchronous host),
  // nothing else would ever close the batch.
  if (batchEchoExpected <= 0 || batchEchoCount > batchEchoExpected) {
    batchEchoExpected = 0;
    batchActive = 0;
  }
}

void KRV_AAX_ControllerWrapper::setParameterFromEditor(int32_t index, double value) {
  // Counting comes before the marker test, because the formula in editorBatchMarker relies on the
  // end marker being included. Both markers then go on to the product controller and the editor,
  // but are not queued.
  if (batchCounting) ++batchCount;
  if (index == kTagBatchBegin || index == kTagBatchEnd) {
    editorBatchMarker(index);
  } else if (isHostSlot(index)) {
    updateHostAndUndo(index, value);
    return;
  }
  tellProductController(index, value);
  if (index >= kKRVHostParameterCount && editor) editor->setParameterFromHost(index, value);
  if (isQueuedSlot(index)) {
    queue(index, value);
    values[index] = value;
  }
}

void KRV_AAX_ControllerWrapper::clearEditor(KRV_AAX_EditorLink* link) {
  if (editor == link) editor = nullptr;
}

// With nothing queued, copy is left as it was. An entry of -1.0 means that the slot has no value
// waiting.
bool KRV_AAX_ControllerWrapper::takePending(double* copy) {
  std::lock_guard<std::mutex> hold(pendingLock);
  if (!pendingDirty) return false;
  for (int32_t i = 0; i < kKRVParameterCount; ++i) copy[i] = pending[i];
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) pending[i] = -1.0;
  pendingDirty = 0;
  return true;
}

void KRV_AAX_ControllerWrapper::requeuePending(const double* copy) {
  std::lock_guard<std::mutex> hold(pendingLock);
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) {
    // A newer value wins: if 0.3 was taken and its delivery failed while 0.5 was queued, 0.5
    // stays.
    if (copy[i] == -1.0 || pending[i] != -1.0) continue;
    pending[i] = copy[i];
    pendingDirty = 1;
  }
}

bool KRV_AAX_ControllerWrapper::isPendingDirty() {
  std::lock_guard<std::mutex> hold(pendingLock);
  return pendingDirty != 0;
}

void KRV_AAX_ControllerWrapper::setGlobalSetting(int32_t number, double value) { writeGlobalSetting(number, value); }

int32_t KRV_AAX_ControllerWrapper::getGlobalSetting(int32_t number, double* value) {
  return readGlobalSetting(number, value);
}
