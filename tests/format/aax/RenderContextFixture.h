// A hand-built algorithm context around the recording engine, as a host
// would lay it out for one instance.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "KRVAlgorithmContext.h"
#include "KRVHostTransport.h"
#include "KRVParameterTables.h"
#include "KRV_AAX_Render.h"
#include "TestEditionEngine.h"

// Holds everything the context points to as members, so a test sets an input by assigning a
// member, renders, and reads results from the members or the engine. The context stores addresses,
// so changes between two renders are seen without further setup.
class RenderContextFixture : public ::testing::Test {
 protected:
  static constexpr int kFrames = 8;

  void SetUp() override {
    krvBuildParameterTables();
    // The starting value is negative, which the render reads as "nothing queued".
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
    ctx.transportNode = &node;
    ctx.exchange = &exchange;
    ctx.latency = &latency;
    ctx.lastRate = &lastRate;
    ctx.engineBlock = engineStorage;
  }
  // The engine was built with placement new in engineStorage, so its destructor has to be called
  // by hand; deleting it would free memory that was never allocated.
  void TearDown() override { engine->~TestEditionEngine(); }

  void renderStereoOnce() {
    void* contexts[1] = {&ctx};
    // The contexts are passed as a range, with the second pointer one past the last entry.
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
  KRVHostTransport transport;
  KRVHostMIDINode node{&transport};
  KRVParameterExchangeBlock exchange;
  int32_t latency = -1;
  // No real sample rate equals this value, so the first render always delivers the rate to the
  // engine.
  float lastRate = kKRVSlotInitial;
  alignas(TestEditionEngine) unsigned char engineStorage[sizeof(TestEditionEngine)];
  TestEditionEngine* engine = nullptr;
  KRVAlgorithmContext ctx = {};
};
