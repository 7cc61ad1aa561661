// Shared measuring loop of the engine benchmarks: 512-frame stereo blocks of
// in-memory program material, reported as ns per stereo frame and xRT.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "KRVBaseAudioProcessor.h"

// Engines live in their own shared modules and are reached through one factory each.
#define KRV_BENCH_EXPORT extern "C" __attribute__((visibility("default")))

namespace krv_bench {

constexpr int32_t kBlockFrames = 512;

struct EngineDeleter {
  void operator()(KRVBaseAudioProcessor* engine) const { delete engine; }
};
using EnginePtr = std::unique_ptr<KRVBaseAudioProcessor, EngineDeleter>;

// Two seconds of noise under a moving envelope, loud enough to compress.
inline std::vector<float> programChannel(size_t frames, uint32_t seed) {
  std::vector<float> out(frames);
  uint32_t state = seed;
  for (size_t i = 0; i < frames; ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = double(state >> 8) / double(1u << 24) * 2 - 1;
    const double env = 0.05 + 0.9 * std::fabs(std::sin(double(i) * 0.0003));
    out[i] = float(env * noise);
  }
  return out;
}

inline void runEngine(benchmark::State& state, KRVBaseAudioProcessor& engine, double rate,
                      const std::vector<std::pair<int32_t, double>>& settings) {
  engine.setSampleRate(rate);
  for (const auto& [slot, value] : settings) engine.setParameter(slot, value);
  const size_t frames = size_t(rate) * 2 / kBlockFrames * kBlockFrames;
  std::vector<float> inL = programChannel(frames, 1), inR = programChannel(frames, 2);
  std::vector<float> outL(kBlockFrames), outR(kBlockFrames);
  size_t at = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    float* inputs[3] = {inL.data() + at, inR.data() + at, nullptr};
    float* outputs[3] = {outL.data(), outR.data(), nullptr};
    engine.processFloat(inputs, outputs, kBlockFrames);
    benchmark::DoNotOptimize(outL.data());
    benchmark::ClobberMemory();
    at = (at + kBlockFrames) % frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double processed = double(state.iterations()) * kBlockFrames;
  state.counters["ns/frame"] = seconds * 1e9 / processed;
  state.counters["xRT"] = processed / rate / seconds;
}

}  // namespace krv_bench
