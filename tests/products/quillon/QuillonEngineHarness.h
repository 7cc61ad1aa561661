// Signals and block runners shared by the plain edition's engine tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "quillonEffect.h"

namespace quillonTest {

// +a, -a, +a, ...: the side-chain high-pass passes the Nyquist tone at unity,
// so the detector sees a constant level.
template <typename Sample = float>
std::vector<Sample> nyquistTone(double amplitude, int frames) {
  std::vector<Sample> out(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) out[size_t(i)] = Sample(i % 2 ? -amplitude : amplitude);
  return out;
}

// Tone bursts over a quiet bed: attack and release paths both run.
template <typename Sample = float>
std::vector<Sample> burstSignal(int frames, double phaseOffset = 0.0) {
  std::vector<Sample> out(static_cast<size_t>(frames));
  uint32_t seed = 12345;
  for (int i = 0; i < frames; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double bed = (double(seed >> 8) / 16777216.0 - 0.5) * 0.01;
    const bool loud = (i / 2000) % 2 == 1;
    const double tone = std::sin(i * 0.07 + phaseOffset) * (loud ? 0.8 : 0.05);
    out[size_t(i)] = Sample(tone + bed);
  }
  return out;
}

// Block sizes taken in turn until every frame is processed; 0 is allowed.
template <typename Sample>
void runBlocks(quillonEffect& engine, const std::vector<Sample>& inL, const std::vector<Sample>* inR,
               std::vector<Sample>& outL, std::vector<Sample>& outR, const std::vector<int>& blocks) {
  const int total = int(inL.size());
  outL.assign(inL.size(), Sample(0));
  outR.assign(inL.size(), Sample(0));
  int done = 0;
  for (size_t b = 0; done < total; b = (b + 1) % blocks.size()) {
    const int frames = std::min(blocks[b], total - done);
    Sample* inputs[3] = {const_cast<Sample*>(inL.data()) + done,
                         inR ? const_cast<Sample*>(inR->data()) + done : nullptr, nullptr};
    Sample* outputs[3] = {outL.data() + done, outR.data() + done, nullptr};
    if constexpr (sizeof(Sample) == sizeof(float))
      engine.processFloat(inputs, outputs, frames);
    else
      engine.processDouble(inputs, outputs, frames);
    done += frames;
  }
}

// An engine at 48 kHz with the given slots set, running state reset.
inline void configure(quillonEffect& engine, std::initializer_list<std::pair<int, double>> slots) {
  engine.setSampleRate(48000.0);
  for (const auto& [slot, value] : slots) engine.setParameter(slot, value);
  engine.reset();
}

// Compression 0.19 is the step with an input drive of exactly 1; Output 0 is unity.
constexpr double kUnityDrive = 0.19;

}  // namespace quillonTest
