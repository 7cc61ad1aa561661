#pragma once

#include <cstdint>
#include <mutex>

#include "KRVMasterController.h"
#include "KRVParameterModel.h"
#include "KRV_AAX_ClassNames.h"
#include "KRV_AAX_EditorLink.h"

class KRV_AAX_PARAMETERS_WRAPPER;
class KRVBaseParametersController;
class KRVPresetState;

// The instance's master controller in the host binding: every value the
// product side, the preset state or a touched host edit delivers passes here.
class KRV_AAX_ControllerWrapper : public KRVMasterController {
 public:
  KRV_AAX_ControllerWrapper();
  ~KRV_AAX_ControllerWrapper() override;
  KRV_AAX_ControllerWrapper(const KRV_AAX_ControllerWrapper&) = delete;
  KRV_AAX_ControllerWrapper& operator=(const KRV_AAX_ControllerWrapper&) = delete;

  void setParameter(int32_t index, double value) override;
  void setGlobalSetting(int32_t number, double value) override;
  int32_t getGlobalSetting(int32_t number, double* value) override;
  KRVPresetState* getPresetState() override { return presetState; }
  KRVBaseParametersController* getParametersController() override { return parametersController; }

  // Touch, set (limited to 0..1) and release of a host slot, then undo.
  void updateHostAndUndo(int32_t index, double value);
  // A push from the editor: batch counting, host slots to the host, the
  // rest to the product controller, back into the editor and to the engine.
  void setParameterFromEditor(int32_t index, double value);

  // The editor link; clearEditor only drops the link it names.
  void setEditor(KRV_AAX_EditorLink* link) { editor = link; }
  void clearEditor(KRV_AAX_EditorLink* link);

  // The hand-over to the direct-data timer (guarded; main thread and timer).
  // takePending copies every entry, resets H..N-1 and clears the dirty flag;
  // it answers false, taking nothing, when nothing is queued.
  bool takePending(double* copy);
  // Puts back what a failed delivery did not deliver, unless newer values came.
  void requeuePending(const double* copy);
  bool isPendingDirty();

  KRV_AAX_PARAMETERS_WRAPPER* owner = nullptr;
  KRVBaseParametersController* parametersController = nullptr;
  uint8_t forwardGuard = 0;
  KRVPresetState* presetState = nullptr;
  uint8_t batchActive = 0;
  uint8_t batchCounting = 0;
  int32_t batchEchoExpected = 0;
  int32_t batchCount = 0;
  int32_t batchEchoCount = 0;
  KRV_AAX_EditorLink* editor = nullptr;
  double values[kKRVParameterCount];
  double pending[kKRVParameterCount];
  uint8_t pendingDirty = 0;

 private:
  void tellProductController(int32_t index, double value);
  void queue(int32_t index, double value);
  void editorBatchMarker(int32_t index);

  std::mutex pendingLock;
};
