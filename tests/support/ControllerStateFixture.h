// A preset state owned by a recording master controller, with the edition's
// product controller on it: what the state-chunk tests of every edition share.
#pragma once

#include <cstdint>
#include <vector>

#include "KRVPresetState.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

// One instance's preset side, wired as the controller wrapper wires it. The
// state is made by open(), once the test's environment is in place.
template <typename Controller>
class PresetInstance {
 public:
  PresetInstance() = default;
  PresetInstance(const PresetInstance&) = delete;
  PresetInstance& operator=(const PresetInstance&) = delete;
  ~PresetInstance() { close(); }

  void open() {
    close();
    state = new KRVPresetState(&owner);
    owner.presetState = state;
    owner.parametersController = &controller;
    controller.owner = &owner;
  }
  void close() {
    delete state;
    state = nullptr;
  }

  std::vector<uint8_t> saveChunk() {
    uint8_t* data = nullptr;
    const uint32_t size = controller.getStateChunk(&data);
    return data ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>();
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

template <typename Controller>
class ControllerStateFixture : public PresetTestEnvironment, public PresetInstance<Controller> {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    this->open();
  }
  void TearDown() override {
    this->close();
    PresetTestEnvironment::TearDown();
  }
};
