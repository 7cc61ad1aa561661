// A preset state owned by a recording master controller, with the edition's
// product controller on it: what the state-chunk tests of every edition share.
#pragma once

#include <cstdint>
#include <vector>

#include "KRVPresetState.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

template <typename Controller>
class ControllerStateFixture : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = new KRVPresetState(&owner);
    owner.presetState = state;
    owner.parametersController = &controller;
    controller.owner = &owner;
  }
  void TearDown() override {
    delete state;
    PresetTestEnvironment::TearDown();
  }
  std::vector<uint8_t> saveChunk() {
    uint8_t* data = nullptr;
    const uint32_t size = controller.getStateChunk(&data);
    return std::vector<uint8_t>(data, data + size);
  }
  std::vector<int32_t> indicesSent() const {
    std::vector<int32_t> list;
    for (const auto& call : owner.calls) list.push_back(call.index);
    return list;
  }

  RecordingMasterController owner;
  Controller controller;
  KRVPresetState* state = nullptr;
};
