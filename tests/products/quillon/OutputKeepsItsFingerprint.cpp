// Every output bit of the four kernels over a table of settings. The hashes were
// recorded from the engine as it is; a change that alters one sample or the
// meter by one bit fails here, even where it stays inside the other tests'
// tolerances.
#include <gtest/gtest.h>

#include "EngineFingerprint.h"
#include "quillonEffect.h"
#include "quillonParameterTable.h"

namespace {

using fingerprint::Case;

const Case kCases[] = {
    {"defaults", 48000, {}, {0x4743104c69744eae, 0x772dac03441d5558, 0xf3a20f6144b9017c, 0x5c6cf38b7a3a08f0}},
    {"clear ratio 0 slow attack",
     44100,
     {{kQuillonProcess, 0.5},
      {kQuillonRatio, 0.0},
      {kQuillonAttackRatio, 0.0},
      {kQuillonTime, 0.1},
      {kQuillonCompression, 0.9}},
     {0xeb8dced93d5c1e10, 0xa42bfbf2ef2f8f67, 0x47c7687ac34ce3b3, 0x929bab187a3fa8f1}},
    {"valve ratio 1",
     48000,
     {{kQuillonProcess, 1.0},
      {kQuillonRatio, 1 / 6.0},
      {kQuillonAttackRatio, 0.3},
      {kQuillonTime, 0.8},
      {kQuillonValveLevel, 0.0}},
     {0x76a4cdd93c1a6805, 0xf2540dab6047aea7, 0xe9f6e9ce72bb4330, 0x49f60afe57e30f79}},
    {"clear ratio 2 output up",
     96000,
     {{kQuillonProcess, 0.5}, {kQuillonRatio, 2 / 6.0}, {kQuillonCompression, 1.0}, {kQuillonOutput, 0.6}},
     {0xed0bec8cb2cc5eb8, 0xbfaf2f45a9b19439, 0x47619f89c0f7932c, 0xc9fb9001627dd538}},
    {"valve ratio 3 fast",
     48000,
     {{kQuillonProcess, 1.0},
      {kQuillonRatio, 0.5},
      {kQuillonAttackRatio, 1.0},
      {kQuillonTime, 0.0},
      {kQuillonValveLevel, 1.0}},
     {0x5c097e9134ef6462, 0x49c3cc59bdc94613, 0xbac26414da21d4fd, 0xf930fef074a17d96}},
    {"valve ratio 4",
     192000,
     {{kQuillonProcess, 1.0},
      {kQuillonRatio, 4 / 6.0},
      {kQuillonAttackRatio, 0.7},
      {kQuillonCompression, 0.3},
      {kQuillonValveLevel, 0.3}},
     {0x3b942bae670d3613, 0xe199cef48f4efb7f, 0xf42f8552ca6917cb, 0x436765d6efd050d0}},
    {"clear ratio 5 hot",
     48000,
     {{kQuillonProcess, 0.5}, {kQuillonRatio, 5 / 6.0}, {kQuillonCompression, 1.0}, {kQuillonTime, 1.0}},
     {0x05d0f85ab905ff05, 0x04e63f58e9d3560b, 0x23729e529931f7ff, 0x1e9c63f737954d0b}},
    {"valve ratio 6 drive low",
     22050,
     {{kQuillonProcess, 1.0},
      {kQuillonRatio, 1.0},
      {kQuillonCompression, 0.0},
      {kQuillonOutput, 1.0},
      {kQuillonValveLevel, 0.9}},
     {0x5f316950eb4ffa22, 0x3982de714f9bfcda, 0x8d25aadb83d7d951, 0x78645e3b2fa0e6aa}},
    {"bypass",
     48000,
     {{kQuillonProcess, 0.0}},
     {0x2603316e39606ee5, 0xe1be4304498fdaa4, 0x79e59544ffb8c37e, 0x714b240a67ea7807}},
    // A Time whose power lies next to a rounding boundary, where the C
    // library's variants round apart: 0.781329095 as the host's float holds it.
    {"time at a hard power",
     48000,
     {{kQuillonTime, double(0.781329095f)}},
     {0xe8b0f6386744ea8c, 0x385f8582e0723974, 0x8dba41936fcb7411, 0x64491273bd315039}},
};

// Halfway through every run the drive and output smoothers glide to new targets.
const fingerprint::Slots kHalfway = {{kQuillonCompression, 0.85}, {kQuillonOutput, 0.4}, {kQuillonAttackRatio, 0.2}};

}  // namespace

TEST(PlainFingerprint, EveryKernelKeepsItsOutputBits) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::array<uint64_t, 4> got =
        fingerprint::allFingerprints<quillonEffect>(c, kHalfway, kQuillonGainReductionMeter);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], c.expected[k]) << "run " << k;
  }
}
