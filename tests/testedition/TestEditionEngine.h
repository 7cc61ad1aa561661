// A recording engine for framework tests: every call is logged into fixed
// storage (nothing allocates on the audio thread), answers are settable.
#pragma once

#include <atomic>
#include <cstdint>

#include "KRVBaseAudioProcessor.h"
#include "KRVParameterModel.h"

struct TestEngineCall {
  int32_t index;
  double value;
};

class TestEditionEngine : public KRVBaseAudioProcessor {
 public:
  static constexpr int kLogSize = 4096;
  static constexpr int kChannels = 24;

  TestEditionEngine();
  ~TestEditionEngine() override;

  void processFloat(float** inputs, float** outputs, int32_t frames) override;
  void processDouble(double** inputs, double** outputs, int32_t frames) override;
  void bypassFloat(float** inputs, float** outputs, int32_t frames) override;
  void bypassDouble(double** inputs, double** outputs, int32_t frames) override;
  int32_t getLatency() override { return latency; }
  int32_t getReservedValue() override { return 0; }
  bool setSampleRate(double rate) override;
  void reset() override { ++resetCount; }
  bool reservedCheckA() override { return false; }
  bool reservedCheckB() override { return false; }
  void setParameter(int32_t index, double value) override;
  bool getMeterValue(int32_t index, double* out) override;

  // Calls of setParameter since construction (or clearLog).
  int parameterCallCount(int32_t index) const;
  double lastParameter(int32_t index) const;
  void clearLog();

  // What the engine answers.
  int32_t latency = 0;
  double meterValues[kKRVParameterCount] = {};
  bool meterAnswers[kKRVParameterCount] = {};
  bool meterWritesAlways = false;  // write meterValues even when declining
  float gain = 0.5f;               // processFloat: out = in x gain

  // What it saw.
  TestEngineCall calls[kLogSize] = {};
  int callCount = 0;
  int sampleRateCalls = 0;
  double sampleRate = 0.0;
  int resetCount = 0;
  int processCount = 0;
  int bypassCount = 0;
  int32_t lastFrames = -1;
  float* lastInputs[kChannels] = {};
  float* lastOutputs[kChannels] = {};
  KRVMasterAudioProcessor* masterAtProcess = nullptr;
  KRVTimeInfo timeAtProcess = {};

  static std::atomic<int> liveCount;
  static std::atomic<int> destroyedCount;

 private:
  void seeBlock(float** inputs, float** outputs, int32_t frames);
};
