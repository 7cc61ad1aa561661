// Bit-exact fingerprints of an engine's output: a program-like signal run
// through the engine in uneven blocks, every output bit hashed.
#pragma once

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "TestSignals.h"

namespace fingerprint {

// FNV-1a over raw bytes, so any changed bit changes the hash.
class Hash {
 public:
  void add(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void addValue(T v) {
    add(&v, sizeof v);
  }
  uint64_t value = 14695981039346656037ull;
};

using signals::programSignal;

// Uneven block sizes, including empty and single-frame blocks and ones that
// straddle the engines' chunk boundaries.
inline const std::vector<int32_t>& blockSizes() {
  static const std::vector<int32_t> sizes = {512, 1, 0, 63, 64, 65, 200, 1000, 7, 129};
  return sizes;
}

// Runs `frames` of the signal (stereo, or mono with a null second input)
// through `process(inputs, outputs, n)` and hashes both output channels.
// `halfway()` runs once, between blocks, when half the frames are done.
template <typename Sample, typename Process, typename Halfway>
uint64_t hashRun(Process&& process, Halfway&& halfway, bool stereo, int32_t frames) {
  const std::vector<Sample> left = programSignal<Sample>(frames, 1), right = programSignal<Sample>(frames, 2);
  std::vector<Sample> outL(static_cast<size_t>(frames)), outR(static_cast<size_t>(frames));
  const std::vector<int32_t>& sizes = blockSizes();
  int32_t done = 0;
  bool changed = false;
  for (size_t b = 0; done < frames; ++b) {
    if (!changed && done >= frames / 2) {
      halfway();
      changed = true;
    }
    int32_t n = sizes[b % sizes.size()];
    if (n > frames - done) n = frames - done;
    Sample* inputs[3] = {const_cast<Sample*>(left.data()) + done,
                         stereo ? const_cast<Sample*>(right.data()) + done : nullptr, nullptr};
    Sample* outputs[3] = {outL.data() + done, outR.data() + done, nullptr};
    process(inputs, outputs, n);
    done += n;
  }
  Hash hash;
  hash.add(outL.data(), outL.size() * sizeof(Sample));
  hash.add(outR.data(), outR.size() * sizeof(Sample));
  return hash.value;
}

using Slots = std::vector<std::pair<int32_t, double>>;

// A row of a fingerprint table: settings and the hashes recorded for them.
struct Case {
  const char* name;
  double rate;
  Slots slots;
  std::array<uint64_t, 4> expected;  // stereo float, stereo double, mono float, mono double
};

// An engine at the case's rate and settings runs 12000 frames, taking the
// `halfway` settings in the middle; the hash covers its output and its meter.
template <typename Engine, typename Sample>
uint64_t engineFingerprint(const Case& c, const Slots& halfway, int32_t meterSlot, bool stereo) {
  Engine engine;
  engine.setSampleRate(c.rate);
  for (const auto& [slot, value] : c.slots) engine.setParameter(slot, value);
  engine.reset();
  Hash hash;
  hash.addValue(hashRun<Sample>(
      [&](Sample** in, Sample** out, int32_t n) {
        if constexpr (sizeof(Sample) == sizeof(float))
          engine.processFloat(in, out, n);
        else
          engine.processDouble(in, out, n);
      },
      [&] {
        for (const auto& [slot, value] : halfway) engine.setParameter(slot, value);
      },
      stereo, 12000));
  double meter = -1;
  engine.getMeterValue(meterSlot, &meter);
  hash.addValue(meter);
  return hash.value;
}

// The four runs of a case, in the order of Case::expected. A row that differs
// is printed in the table's form, for a deliberate change of the output.
template <typename Engine>
std::array<uint64_t, 4> allFingerprints(const Case& c, const Slots& halfway, int32_t meterSlot) {
  const std::array<uint64_t, 4> got = {engineFingerprint<Engine, float>(c, halfway, meterSlot, true),
                                       engineFingerprint<Engine, double>(c, halfway, meterSlot, true),
                                       engineFingerprint<Engine, float>(c, halfway, meterSlot, false),
                                       engineFingerprint<Engine, double>(c, halfway, meterSlot, false)};
  if (got != c.expected)
    std::printf("%s: {0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 "}\n", c.name, got[0],
                got[1], got[2], got[3]);
  return got;
}

}  // namespace fingerprint
