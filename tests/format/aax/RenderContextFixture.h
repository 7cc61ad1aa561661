// A hand-built algorithm context around the recording engine, as a host
// would lay it out for one instance.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "KRVAlgorithmContext.h"
#include "KRVParameterTables.h"
#include "KRV_AAX_Render.h"
#include "TestEditionEngine.h"

class FakeTransport : public AAX_ITransport {
 public:
  AAX_Result GetCurrentTempo(double* t) const override { *t = tempo; return AAX_SUCCESS; }
  AAX_Result GetCurrentNativeSampleLocation(int64_t* l) const override { *l = location; return AAX_SUCCESS; }
  AAX_Result GetCurrentTickPosition(int64_t* t) const override { *t = ticks; return AAX_SUCCESS; }
  AAX_Result IsTransportPlaying(bool* p) const override { *p = playing; return AAX_SUCCESS; }
  double tempo = 120.0;
  int64_t location = 0;
  int64_t ticks = 0;
  bool playing = false;
};

class FakeTransportNode : public AAX_IMIDINode {
 public:
  AAX_ITransport* GetTransport() override { return transport; }
  AAX_ITransport* transport = nullptr;
};

class RenderContextFixture : public ::testing::Test {
 protected:
  static constexpr int kFrames = 8;

  void SetUp() override {
    krvBuildParameterTables();
    for (float& slot : exchange.slots) slot = kKRVSlotInitial;
    new (&exchange.master) KRV_AAX_MasterAudioEffectWrapper();
    engine = new (engineStorage) TestEditionEngine();
    ctx.masterBypass = &bypass;
    for (int i = 0; i < kKRVHostParameterCount; ++i) ctx.hostPorts[i] = &ports[i];
    ctx.audioInputs = inputs;
    ctx.audioOutputs = outputs;
    ctx.bufferLength = &frames;
    ctx.sampleRate = &rate;
    ctx.meterTaps = tapPointers;
    for (int k = 0; k < kKRVMeterTapCount; ++k) tapPointers[k] = &taps[k];
    node.transport = &transport;
    ctx.transportNode = &node;
    ctx.exchange = &exchange;
    ctx.latency = &latency;
    ctx.lastRate = &lastRate;
    ctx.engineBlock = engineStorage;
  }
  void TearDown() override { engine->~TestEditionEngine(); }

  void renderStereoOnce() {
    void* contexts[1] = {&ctx};
    renderStereo(contexts, contexts + 1);
  }
  void renderMonoOnce() {
    void* contexts[1] = {&ctx};
    renderMono(contexts, contexts + 1);
  }

  int32_t bypass = 0;
  float ports[kKRVHostParameterCount] = {};
  float left[kFrames] = {};
  float right[kFrames] = {};
  float outLeft[kFrames] = {};
  float outRight[kFrames] = {};
  float* inputs[2] = {left, right};
  float* outputs[2] = {outLeft, outRight};
  int32_t frames = kFrames;
  float rate = 48000.0f;
  float taps[kKRVMeterTapCount] = {};
  float* tapPointers[kKRVMeterTapCount] = {};
  FakeTransport transport;
  FakeTransportNode node;
  KRVParameterExchangeBlock exchange;
  int32_t latency = -1;
  float lastRate = kKRVSlotInitial;
  alignas(TestEditionEngine) unsigned char engineStorage[sizeof(TestEditionEngine)];
  TestEditionEngine* engine = nullptr;
  KRVAlgorithmContext ctx = {};
};
