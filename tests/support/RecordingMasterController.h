// A KRVMasterController that records what reaches it. Like the controller
// wrapper it hands stored host-slot values to the preset state's undo hook.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "KRVMasterController.h"
#include "KRVParameterModel.h"
#include "KRVPresetState.h"
#include "KRVProductHooks.h"

class RecordingMasterController : public KRVMasterController {
 public:
  struct Call {
    int32_t index;
    double value;
  };

  void setParameter(int32_t index, double value) override {
    calls.push_back({index, value});
    const bool storedHostSlot =
        index >= 0 && index < kKRVHostParameterCount && (getParameterKind(index) & kKRVKindStored);
    if (forwardToPresetState && presetState && storedHostSlot) presetState->parameterChanged(index, value);
  }
  void setGlobalSetting(int32_t number, double value) override { settings.emplace_back(number, value); }
  int32_t getGlobalSetting(int32_t number, double* value) override { return 2; }
  KRVPresetState* getPresetState() override { return presetState; }
  KRVBaseParametersController* getParametersController() override { return parametersController; }

  // The values sent for slots 0..P-1 by the last call for each slot.
  std::vector<double> lastStoredValues() const {
    std::vector<double> values(size_t(kKRVStoredParameterCount), -1.0);
    for (const Call& call : calls)
      if (call.index >= 0 && call.index < kKRVStoredParameterCount) values[size_t(call.index)] = call.value;
    return values;
  }

  std::vector<Call> calls;
  std::vector<std::pair<int32_t, double>> settings;
  KRVPresetState* presetState = nullptr;
  KRVBaseParametersController* parametersController = nullptr;
  bool forwardToPresetState = true;
};
