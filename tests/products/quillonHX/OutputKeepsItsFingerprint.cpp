// Every output bit of the mastering kernel over a table of settings. The hashes
// were recorded from the engine as it is; a change that alters one sample or
// the meter by one bit fails here, even where it stays inside the other tests'
// tolerances.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <utility>
#include <vector>

#include "EngineFingerprint.h"
#include "QuillonHXEffect.h"

namespace {

struct Case {
  const char* name;
  double rate;
  std::vector<std::pair<int32_t, double>> slots;
  uint64_t stereoFloat, stereoDouble, monoFloat, monoDouble;
};

// Slots: 0 Process, 1 Mode, 2 ScHpf, 3 Valve, 4 AutoTimes, 5 Attack, 6 Release,
// 7 Ratio, 8 Compression, 9 Makeup, 10 DryStatus, 11 Dry, 12 WetStatus, 13 Wet.
const Case kCases[] = {
    {"defaults", 48000, {}, 0x015cee669ae95e0f, 0x484b091c7b195f0c, 0xb8c6e889b56cafd4, 0x8a9c202ba9b0b348},
    {"M clear curve 0 auto", 44100, {{0, 0.5}, {1, 0.0}, {7, 0.0}, {4, 1.0}, {8, 0.9}}, 0x4d84228f00232efd, 0x0dbe04cdf46ce8e7, 0xa192935724e42de6, 0x0dc24921967f7b80},
    {"L valve curve 1", 48000, {{0, 1.0}, {1, 0.25}, {7, 1 / 8.0}, {3, 0.0}, {5, 0.1}, {6, 0.9}}, 0xe407f4dfe3a9e270, 0xc5608b1ce27d37ba, 0x64ea77a8ccd083d2, 0x26951d16ac053e2a},
    {"OO clear curve 2 dry", 96000, {{0, 0.5}, {1, 0.5}, {7, 2 / 8.0}, {10, 1.0}, {11, 0.6}, {2, 1.0}}, 0xb7b93dfc4348b853, 0x4db01203ce969b55, 0x62fa57bfe3c9f6e7, 0x8fe826e88cbb1f5e},
    {"R valve curve 3", 48000, {{0, 1.0}, {1, 0.75}, {7, 3 / 8.0}, {3, 1.0}, {4, 0.0}, {9, 0.4}}, 0x3e46f471ac2150ba, 0xc4c74852a5350ebf, 0x5d93fef6340e37e1, 0xc493ae8265ed805d},
    {"S valve curve 4 auto", 192000, {{0, 1.0}, {1, 1.0}, {7, 0.5}, {4, 1.0}, {8, 1.0}, {2, 0.0}}, 0x5ba2e926416d8456, 0x4e73ca3bcc120515, 0xc5e284335028ad14, 0x579774f45e4a995f},
    {"OO valve curve 5", 48000, {{0, 1.0}, {1, 0.5}, {7, 5 / 8.0}, {3, 0.75}, {5, 0.0}, {6, 0.0}}, 0xe1bcf73655a1ee19, 0xbafc6491066773c0, 0x29146e10c152473d, 0x431c40bc0cb6d0a8},
    {"M valve curve 6 wet off", 22050, {{0, 1.0}, {1, 0.0}, {7, 6 / 8.0}, {12, 0.0}, {10, 1.0}}, 0x1ab190fcfd975467, 0x583c84212681d87f, 0xe8ee750ed57a1f14, 0x24677cc01fe0da10},
    {"OO valve curve 7 hot", 48000, {{0, 1.0}, {1, 0.5}, {7, 7 / 8.0}, {8, 1.0}, {4, 1.0}, {3, 0.25}}, 0x5cd5c7c0233be9e8, 0x60f3f73ffe6dc5a3, 0x2e31e452125828e8, 0x6ee3b17cd3340794},
    {"S clear curve 8", 88200, {{0, 0.5}, {1, 1.0}, {7, 1.0}, {8, 0.7}, {13, 0.5}}, 0x0922ddcc24b87d6b, 0x3e94209d5ed6dd3a, 0x38086887383e4ca2, 0x2a7054d5f0a0a353},
    {"bypass", 48000, {{0, 0.0}}, 0x2603316e39606ee5, 0xe1be4304498fdaa4, 0x79e59544ffb8c37e, 0x714b240a67ea7807},
};

template <typename Sample>
uint64_t fingerprintOf(const Case& c, bool stereo) {
  QuillonHXEffect engine;
  engine.setSampleRate(c.rate);
  for (const auto& [slot, value] : c.slots) engine.setParameter(slot, value);
  engine.reset();
  fingerprint::Hash hash;
  hash.addValue(fingerprint::hashRun<Sample>(
      [&](Sample** in, Sample** out, int32_t n) {
        if constexpr (sizeof(Sample) == sizeof(float))
          engine.processFloat(in, out, n);
        else
          engine.processDouble(in, out, n);
      },
      stereo, 12000));
  double meter = -1;
  engine.getMeterValue(17, &meter);
  hash.addValue(meter);
  return hash.value;
}

}  // namespace

TEST(MasteringFingerprint, TheKernelKeepsItsOutputBits) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const uint64_t got[4] = {fingerprintOf<float>(c, true), fingerprintOf<double>(c, true),
                             fingerprintOf<float>(c, false), fingerprintOf<double>(c, false)};
    const uint64_t expected[4] = {c.stereoFloat, c.stereoDouble, c.monoFloat, c.monoDouble};
    if (got[0] != expected[0] || got[1] != expected[1] || got[2] != expected[2] || got[3] != expected[3])
      std::printf("%s: 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 "\n", c.name, got[0],
                  got[1], got[2], got[3]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], expected[k]) << "case " << c.name << ", run " << k;
  }
}
