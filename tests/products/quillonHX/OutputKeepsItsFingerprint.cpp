// Every output bit of the mastering kernel over a table of settings. The hashes
// were recorded from the engine as it is; a change that alters one sample or
// the meter by one bit fails here, even where it stays inside the other tests'
// tolerances.
#include <gtest/gtest.h>

#include "EngineFingerprint.h"
#include "QuillonHXEffect.h"
#include "QuillonHXParameterTable.h"

namespace {

using fingerprint::Case;

// Values whose power lies next to a rounding boundary, where the C library's
// variants round apart: a fast time (6.3 ms), the levels' step 235.
constexpr double kHardTime = 0x1.a0e05ep-5;
// The double 235.0 keeps the division in floating point, about 0.7833, where 235 / 300 in integers
// would give 0. The levels move on a grid of 300 steps over 30 dB, so as Make-up this value stands
// for 23.5 dB and as Dry or Wet, whose scale starts at -24 dB, for -0.5 dB. The power it leads to
// is 32^(235/300), about 15.1.
constexpr double kHardStep = 235.0 / 300;

// Each row holds a name for the failure message, the sample rate, the parameter values and four
// hashes, one for each run in the order the runs are returned. The names follow from the values:
// the curve is Ratio times 8, so 5 / 8.0 is curve 5, and the mode is Mode times 4 in the order M,
// L, OO, R, S, so 0.75 is R. Process 0.5 is clear, 1.0 valve and 0.0 bypass. Together the rows
// reach all nine curves and all five modes. The hashes belong to the exact values beside them, so
// a row whose rate or settings change needs its four recorded again.
const Case kCases[] = {
    {"defaults", 48000, {}, {0xb39f3907612a9162, 0xb211969da3083ab7, 0x2952426227f6e033, 0x8a1449ad4bd24449}},
    {"M clear curve 0 auto",
     44100,
     {{kQuillonHXProcess, 0.5},
      {kQuillonHXMode, 0.0},
      {kQuillonHXRatio, 0.0},
      {kQuillonHXAutoTimes, 1.0},
      {kQuillonHXCompression, 0.9}},
     {0x513627186190c6fc, 0x642f58404b2c74d5, 0x9381752ca6415cbd, 0x7b5a17fee6551294}},
    {"L valve curve 1",
     48000,
     {{kQuillonHXProcess, 1.0},
      {kQuillonHXMode, 0.25},
      {kQuillonHXRatio, 1 / 8.0},
      {kQuillonHXValve, 0.0},
      {kQuillonHXAttack, 0.1},
      {kQuillonHXRelease, 0.9}},
     {0x41843bbfd77fd4f3, 0x3e8626f6f32f9177, 0xefaff8fa8f427fe3, 0xb4921ae64a187774}},
    {"OO clear curve 2 dry",
     96000,
     {{kQuillonHXProcess, 0.5},
      {kQuillonHXMode, 0.5},
      {kQuillonHXRatio, 2 / 8.0},
      {kQuillonHXDryStatus, 1.0},
      {kQuillonHXDry, 0.6},
      {kQuillonHXScHpf, 1.0}},
     {0x43116fe73087e9b7, 0xeddbf0b304beceba, 0x7a47298674d7189a, 0x236a342d00a45cc3}},
    {"R valve curve 3",
     48000,
     {{kQuillonHXProcess, 1.0},
      {kQuillonHXMode, 0.75},
      {kQuillonHXRatio, 3 / 8.0},
      {kQuillonHXValve, 1.0},
      {kQuillonHXAutoTimes, 0.0},
      {kQuillonHXMakeup, 0.4}},
     {0xe4d75c6fd5e7c2cb, 0x807d1e3aed20ed83, 0xb8784100c805a301, 0x566d696fc0fc729e}},
    {"S valve curve 4 auto",
     192000,
     {{kQuillonHXProcess, 1.0},
      {kQuillonHXMode, 1.0},
      {kQuillonHXRatio, 0.5},
      {kQuillonHXAutoTimes, 1.0},
      {kQuillonHXCompression, 1.0},
      {kQuillonHXScHpf, 0.0}},
     {0xf69d080e7857899a, 0x7f603cbc048347f9, 0x1e6b54b545f97c6c, 0x553723069a111dcf}},
    {"OO valve curve 5",
     48000,
     {{kQuillonHXProcess, 1.0},
      {kQuillonHXMode, 0.5},
      {kQuillonHXRatio, 5 / 8.0},
      {kQuillonHXValve, 0.75},
      {kQuillonHXAttack, 0.0},
      {kQuillonHXRelease, 0.0}},
     {0x90bdfe25c5198aa1, 0x975ca3e09a196066, 0x8c7c348ef1e80cb2, 0xfce510cc61563763}},
    {"M valve curve 6 wet off",
     22050,
     {{kQuillonHXProcess, 1.0},
      {kQuillonHXMode, 0.0},
      {kQuillonHXRatio, 6 / 8.0},
      {kQuillonHXWetStatus, 0.0},
      {kQuillonHXDryStatus, 1.0}},
     {0x79ac7c49144a0b1f, 0x9e88e4350198e8fa, 0xdc87c753cfe39b03, 0x003701c4476cdcce}},
    {"OO valve curve 7 hot",
     48000,
     {{kQuillonHXProcess, 1.0},
      {kQuillonHXMode, 0.5},
      {kQuillonHXRatio, 7 / 8.0},
      {kQuillonHXCompression, 1.0},
      {kQuillonHXAutoTimes, 1.0},
      {kQuillonHXValve, 0.25}},
     {0x572aefc3be97c29f, 0x8be05ffcd9a0fab8, 0x47c48d392573f681, 0x4b327c18da0bc9f6}},
    {"S clear curve 8",
     88200,
     {{kQuillonHXProcess, 0.5},
      {kQuillonHXMode, 1.0},
      {kQuillonHXRatio, 1.0},
      {kQuillonHXCompression, 0.7},
      {kQuillonHXWet, 0.5}},
     {0xdde9721f45e8a032, 0x22bd9e3edef42f70, 0x978b7afc15aa1b25, 0xaa9f984d89d7fedd}},
    {"bypass",
     48000,
     {{kQuillonHXProcess, 0.0}},
     {0x2603316e39606ee5, 0xe1be4304498fdaa4, 0x79e59544ffb8c37e, 0x714b240a67ea7807}},
    {"attack at a hard power",
     48000,
     {{kQuillonHXAttack, kHardTime}},
     {0xe50d4300daf56417, 0xd86bf693e8e46836, 0x24b81fd4c4db8d04, 0x37c793a063c1e349}},
    {"release at a hard power",
     48000,
     {{kQuillonHXRelease, kHardTime}},
     {0xb4122977ef5af530, 0xd857b21ae2b6e55d, 0x8aaaaf6802420b66, 0x308d0f96cb531472}},
    {"levels at a hard power",
     48000,
     {{kQuillonHXMode, 0.0},
      {kQuillonHXMakeup, kHardStep},
      {kQuillonHXDryStatus, 1.0},
      {kQuillonHXDry, kHardStep},
      {kQuillonHXWet, kHardStep}},
     {0xa0507441ccbcf782, 0x5c6aea728121a5ee, 0x37c9c194e4a32f7c, 0xa03cb824f6e7c8fa}},
};

// Halfway through every run the drive, make-up, dry and wet smoothers glide to new targets.
const fingerprint::Slots kHalfway = {{kQuillonHXCompression, 0.65},
                                     {kQuillonHXMakeup, 0.5},
                                     {kQuillonHXDry, 0.7},
                                     {kQuillonHXWet, 0.9},
                                     {kQuillonHXRelease, 0.3}};

}  // namespace

// A hash tells that some bit changed, not which sample or by how much; the comparison with the
// reference algorithm is the test that measures the size of an error.
TEST(MasteringFingerprint, TheKernelKeepsItsOutputBits) {
  for (const Case& c : kCases) {
    // The row's name is added to every failure reported until the end of this iteration, since the
    // hashes alone would not tell which settings failed.
    SCOPED_TRACE(c.name);
    // The halfway targets are the same for every row, so a change to them touches the hashes of
    // the whole table and not of one case.
    const std::array<uint64_t, 4> got = fingerprint::allFingerprints<QuillonHXEffect>(c, kHalfway, 17);
    // EXPECT lets the loop go on after a mismatch, so one pass over the table shows which of the
    // four runs differ in which rows.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], c.expected[k]) << "run " << k;
  }
}
