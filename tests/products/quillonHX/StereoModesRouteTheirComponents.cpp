// What each stereo mode detects and what its gain acts on.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineHarness.h"
#include "QuillonHXParameterTable.h"

namespace {

using namespace engine_test;

// Loud enough to compress hard at the strongest drive.
Stereo loudProgram() { return program(48000, 3); }

TEST(StereoModes, ModeLLeavesRightAndModeRLeavesLeftBitIdentical) {
  Stereo in = loudProgram();
  in.right[10] = -0.0f;
  in.left[11] = 1e-40f;  // a float denormal survives the round trip too
  for (const double process : {value::kClear, value::kValve}) {
    auto left = makeEngine(with(
        plainWet(), {{kQuillonHXProcess, process}, {kQuillonHXMode, value::kModeL}, {kQuillonHXCompression, 1.0}}));
    const Stereo outL = run(*left, in);
    EXPECT_TRUE(bitIdentical(outL.right, in.right));
    EXPECT_FALSE(bitIdentical(outL.left, in.left));
    EXPECT_GT(meterOf(*left), 0.1);

    auto right = makeEngine(with(
        plainWet(), {{kQuillonHXProcess, process}, {kQuillonHXMode, value::kModeR}, {kQuillonHXCompression, 1.0}}));
    const Stereo outR = run(*right, in);
    EXPECT_TRUE(bitIdentical(outR.left, in.left));
    EXPECT_FALSE(bitIdentical(outR.right, in.right));
  }
}

// Mode M passes the side signal and Mode S the mid signal unprocessed, whatever the gain.
TEST(StereoModes, MidAndSideModesScaleOnlyTheirOwnComponent) {
  const Stereo in = loudProgram();
  struct Case {
    double mode;
    bool keepsSide;
  };
  for (const Case c : {Case{value::kModeM, true}, Case{value::kModeS, false}}) {
    auto engine = makeEngine(with(plainWet(), {{kQuillonHXMode, c.mode}, {kQuillonHXCompression, 1.0}}));
    const Stereo out = run(*engine, in);
    EXPECT_GT(meterOf(*engine), 0.1) << "the test needs real compression";
    double worst = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      const double kept = c.keepsSide ? double(in.left[i]) - in.right[i] : double(in.left[i]) + in.right[i];
      const double got = c.keepsSide ? double(out.left[i]) - out.right[i] : double(out.left[i]) + out.right[i];
      worst = std::max(worst, std::fabs(kept - got));
    }
    EXPECT_LT(worst, 4e-7) << c.mode;
  }
}

// Below the detector floor every mode is linear: its component is scaled by the
// floor gain, the other passes through.
TEST(StereoModes, BelowTheDetectorFloorEveryModeIsLinear) {
  const Stereo in = makeStereo(20000, [](size_t i) {
    return std::pair{1e-4 * std::sin(double(i) * 0.03), 0.6e-4 * std::sin(double(i) * 0.011 + 1)};
  });
  for (const double mode : kEveryMode) {
    // The strongest drive keeps the noise floor (1e-10 / drive) far below the signal.
    auto engine = makeEngine(with(plainWet(), {{kQuillonHXMode, mode}, {kQuillonHXCompression, 1.0}}));
    const Stereo out = run(*engine, in);
    EXPECT_LT(worstMixError(out, in, mixFor(mode, floorGain(4))), 2e-11) << "mode " << mode;
  }
}

// A mono component hands the engine one buffer for both outputs; the result must
// be the processed channel, in Mode L too.
TEST(StereoModes, MonoOutputCarriesTheProcessedSignalInEveryMode) {
  const Stereo src = loudProgram();
  for (const double mode : kEveryMode) {
    auto stereo = makeEngine(with(plainWet(), {{kQuillonHXMode, mode}, {kQuillonHXCompression, 1.0}}));
    const Stereo both = run(*stereo, Stereo{src.left, src.left});
    const std::vector<float>& processed = mode == value::kModeR ? both.right : both.left;

    auto mono = makeEngine(with(plainWet(), {{kQuillonHXMode, mode}, {kQuillonHXCompression, 1.0}}));
    std::vector<float> buffer = src.left;
    float* inputs[2] = {buffer.data(), nullptr};
    float* outputs[2] = {buffer.data(), nullptr};
    mono->processFloat(inputs, outputs, int32_t(buffer.size()));
    if (mode == value::kModeM || mode == value::kModeS || mode == value::kModeOO) {
      // Both outputs agree up to the noise floor; the later one (right) remains.
      EXPECT_TRUE(bitIdentical(buffer, both.right)) << mode;
    } else {
      EXPECT_TRUE(bitIdentical(buffer, processed)) << mode;
    }
    EXPECT_FALSE(bitIdentical(buffer, src.left)) << mode;
  }
}

TEST(StereoModes, OutOfRangeModeKeepsThePreviousOne) {
  const Stereo in = loudProgram();
  auto reference = makeEngine(with(plainWet(), {{kQuillonHXMode, value::kModeL}, {kQuillonHXCompression, 1.0}}));
  auto engine = makeEngine(with(
      plainWet(),
      {{kQuillonHXMode, value::kModeL}, {kQuillonHXCompression, 1.0}, {kQuillonHXMode, 1.2}, {kQuillonHXMode, -0.5}}));
  EXPECT_TRUE(bitIdentical(run(*engine, in).left, run(*reference, in).left));
}

}  // namespace
