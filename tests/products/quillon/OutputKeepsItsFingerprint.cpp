// Every output bit of the four kernels over a table of settings. The hashes were
// recorded from the engine as it is; a change that alters one sample or the
// meter by one bit fails here, even where it stays inside the other tests'
// tolerances.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <utility>
#include <vector>

#include "EngineFingerprint.h"
#include "quillonEffect.h"

namespace {

struct Case {
  const char* name;
  double rate;
  std::vector<std::pair<int32_t, double>> slots;
  uint64_t stereoFloat, stereoDouble, monoFloat, monoDouble;
};

// Slots: 0 Process, 2 Ratio, 3 AttackRatio, 4 Time, 5 Compression, 6 Output, 7 ValveLevel.
const Case kCases[] = {
    {"defaults", 48000, {}, 0x661de9a3654f00ff, 0x835f21799d2ae92b, 0xe846486a7ffa115b, 0x564a31729058474a},
    {"clear ratio 0 slow attack", 44100, {{0, 0.5}, {2, 0.0}, {3, 0.0}, {4, 0.1}, {5, 0.9}}, 0x352b6cce7358becf, 0x995a991bdac64668, 0x5264b6f890eca109, 0x21cb138885e75615},
    {"valve ratio 1", 48000, {{0, 1.0}, {2, 1 / 6.0}, {3, 0.3}, {4, 0.8}, {7, 0.0}}, 0xc8f30ed7298e63d6, 0x72338444a41402cc, 0xc7977f1274117da9, 0x45935f6c89b8cdb3},
    {"clear ratio 2 output up", 96000, {{0, 0.5}, {2, 2 / 6.0}, {5, 1.0}, {6, 0.6}}, 0x71a056855c5bfef4, 0xe0ac111589018d0d, 0x588badf3e4b8f0a6, 0xf644d77866ca0ca7},
    {"valve ratio 3 fast", 48000, {{0, 1.0}, {2, 0.5}, {3, 1.0}, {4, 0.0}, {7, 1.0}}, 0xdc49edd7529974fb, 0x717068af4bb6e16d, 0xeadeaf345e5751f9, 0x4136dfed393608bb},
    {"valve ratio 4", 192000, {{0, 1.0}, {2, 4 / 6.0}, {3, 0.7}, {5, 0.3}, {7, 0.3}}, 0xa10a6e6bda7efbb6, 0x377c080dc32e5688, 0x26daca512907c5d6, 0x0f33dbe062271e67},
    {"clear ratio 5 hot", 48000, {{0, 0.5}, {2, 5 / 6.0}, {5, 1.0}, {4, 1.0}}, 0x6047a2743d823f02, 0x1ef80cb0539d4409, 0x4f902c00e2a63337, 0xf72df87e60fa0181},
    {"valve ratio 6 drive low", 22050, {{0, 1.0}, {2, 1.0}, {5, 0.0}, {6, 1.0}, {7, 0.9}}, 0xdf54ad2fe72232d1, 0x9373efade6dd1f8b, 0x43372567fc0795e1, 0x10a112454653dd05},
    {"bypass", 48000, {{0, 0.0}}, 0x2603316e39606ee5, 0xe1be4304498fdaa4, 0x79e59544ffb8c37e, 0x714b240a67ea7807},
};

template <typename Sample>
uint64_t fingerprintOf(const Case& c, bool stereo) {
  quillonEffect engine;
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
  engine.getMeterValue(13, &meter);
  hash.addValue(meter);
  return hash.value;
}

}  // namespace

TEST(PlainFingerprint, EveryKernelKeepsItsOutputBits) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const uint64_t got[4] = {fingerprintOf<float>(c, true), fingerprintOf<double>(c, true),
                             fingerprintOf<float>(c, false), fingerprintOf<double>(c, false)};
    const uint64_t expected[4] = {c.stereoFloat, c.stereoDouble, c.monoFloat, c.monoDouble};
    if (got[0] != expected[0] || got[1] != expected[1] || got[2] != expected[2] || got[3] != expected[3])
      std::printf("%s: 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 "\n", c.name, got[0],
                  got[1], got[2], got[3]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], expected[k]) << "kernel " << k;
  }
}
