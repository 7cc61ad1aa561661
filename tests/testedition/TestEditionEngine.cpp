/*
 * Records what its caller does and answers with values that tests set in its public members. Both
 * float paths count the call, note the block through seeBlock and then write the output, scaled by
 * gain or unchanged. setParameter appends to a fixed log, which parameterCallCount and
 * lastParameter search.
 */
#include "TestEditionEngine.h"

// Both counts span all instances in the process, so tests should compare them with earlier
// readings.
std::atomic<int> TestEditionEngine::liveCount{0};
std::atomic<int> TestEditionEngine::destroyedCount{0};

TestEditionEngine::TestEditionEngine() {
  ++liveCount;
  // This makes resetCount 1 on a new engine.
  reset();
}

TestEditionEngine::~TestEditionEngine() {
  --liveCount;
  ++destroyedCount;
}

void TestEditionEngine::seeBlock(float** inputs, float** outputs, int32_t frames) {
  lastFrames = frames;
  // Reads all 24 entries, so both arrays must be that long, with null for unused channels.
  for (int c = 0; c < kChannels; ++c) {
    lastInputs[c] = inputs[c];
    lastOutputs[c] = outputs[c];
  }
  masterAtProcess = master;
  if (master) timeAtProcess = *master->getTimeInfo();
}

void TestEditionEngine::processFloat(float** inputs, float** outputs, int32_t frames) {
  ++processCount;
  seeBlock(inputs, outputs, frames);
  // Stops at the first channel lacking a buffer; later ones are not written.
  for (int c = 0; c < kChannels && inputs[c] && outputs[c]; ++c)
    for (int32_t j = 0; j < frames; ++j) outputs[c][j] = inputs[c][j] * gain;
}

void TestEditionEngine::bypassFloat(float** inputs, float** outputs, int32_t frames) {
  ++bypassCount;
  seeBlock(inputs, outputs, frames);
  for (int c = 0; c < kChannels && inputs[c] && outputs[c]; ++c)
    for (int32_t j = 0; j < frames; ++j) outputs[c][j] = inputs[c][j];
}

void TestEditionEngine::processDouble(double**, double**, int32_t) {}
void TestEditionEngine::bypassDouble(double**, double**, int32_t) {}

bool TestEditionEngine::setSampleRate(double rate) {
  ++sampleRateCalls;
  sampleRate = rate;
  return true;
}

void TestEditionEngine::setParameter(int32_t index, double value) {
  // Once 4096 calls are logged, further ones are dropped.
  if (callCount < kLogSize) calls[callCount++] = {index, value};
}

bool TestEditionEngine::getMeterValue(int32_t index, double* out) {
  const bool known = index >= 0 && index < kKRVParameterCount;
  const bool answers = known && meterAnswers[index];
  // An unknown index leaves *out untouched.
  if (known && (answers || meterWritesAlways)) *out = meterValues[index];
  return answers;
}

int TestEditionEngine::parameterCallCount(int32_t index) const {
  int count = 0;
  for (int k = 0; k < callCount; ++k) count += calls[k].index == index;
  return count;
}

double TestEditionEngine::lastParameter(int32_t index) const {
  for (int k = callCount - 1; k >= 0; --k)
    if (calls[k].index == index) return calls[k].value;
  // Marks an index with no logged call.
  return -100.0;
}

void TestEditionEngine::clearLog() { callCount = 0; }
