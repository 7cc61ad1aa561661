// A product controller that logs what the binding hands it, gives a fixed
// state chunk and can call back into its owner from parameterChanged.
#pragma once

#include <cstdint>
#include <vector>

#include "KRVBaseParametersController.h"
#include "KRVMasterController.h"
#include "TestEditionEngine.h"

class RecordingProductController : public KRVBaseParametersController {
 public:
  void parameterChanged(int32_t index, double value) override {
    heard.push_back({index, value});
    if (index == reenterOn && owner) owner->setParameter(reenterIndex, reenterValue);
  }
  uint32_t getStateChunk(uint8_t** data) override {
    *data = state.empty() ? nullptr : state.data();
    return uint32_t(state.size());
  }
  void setStateChunk(const uint8_t* data, uint32_t size, const AAX_SPlugInChunk*) override {
    restored.assign(data, data + size);
    ++restoreCalls;
  }
  void reservedHook() override {}

  std::vector<TestEngineCall> heard;
  std::vector<uint8_t> state;
  std::vector<uint8_t> restored;
  int restoreCalls = 0;
  int32_t reenterOn = -1000;
  int32_t reenterIndex = 0;
  double reenterValue = 0.0;
};
