// Dry/wet levels and make-up scale their paths.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineHarness.h"
#include "QuillonHXParameterTable.h"

namespace {

using namespace engine_test;

// Normalised Dry/Wet value for a level of 32^(x/300) / 16.
double levelValue(double steps) { return steps / 300; }

// Largest absolute error on either channel against the input times one common `scale`; an empty
// signal gives 0.
double worstDeviation(const Stereo& out, const Stereo& in, double scale) {
  double worst = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    worst = std::max(worst, std::fabs(out.left[i] - scale * in.left[i]));
    worst = std::max(worst, std::fabs(out.right[i] - scale * in.right[i]));
  }
  return worst;
}

TEST(DryWet, DryAloneScalesTheModesComponentByTheDryLevel) {
  const Stereo in = program(20000, 5);
  for (const double mode : kEveryMode) {
    for (const double steps : {240.0, 180.0, 0.0}) {  // 0 dB, a factor 1/2, the minimum 1/16
      // plainWet already sets both status slots. with() appends and makeEngine applies in order,
      // so these later entries win.
      auto engine = makeEngine(with(plainWet(), {{kQuillonHXMode, mode},
                                                 {kQuillonHXCompression, 1.0},
                                                 {kQuillonHXDryStatus, 1.0},
                                                 {kQuillonHXDry, levelValue(steps)},
                                                 {kQuillonHXWetStatus, 0.0}}));
      // For 240 steps 32^0.8 / 16 = 16 / 16 = 1, for 180 steps 32^0.6 / 16 = 8 / 16.
      const double level = std::pow(32.0, steps / 300) * 0.0625;
      // What lies outside the mode's component must still pass at gain 1: mixFor(kModeL, 0.5)
      // expects half of left and all of right.
      EXPECT_LT(worstMixError(run(*engine, in), in, mixFor(mode, level)), 1e-6) << mode << " " << steps;
    }
  }
}

TEST(DryWet, WetLevelAndMakeUpScaleTheCompressedSignal) {
  // Below the detector floor the wet path is the input times the floor gain.
  const Stereo in = makeStereo(8000, [](size_t i) {
    // Even at drive 128, E stays near 128 x 1e-4 x sqrt(0.7071) = 0.011, under the floor's
    // sqrt(0.001) = 0.032, so the gain is constant.
    return std::pair{1e-4 * std::sin(i * 0.02), 1e-4 * std::cos(i * 0.02)};
  });
  struct Case {
    double makeup, wet;
    double expectedScale;
  };
  // Ratio keeps its default, step 4. The last case multiplies 32 of make-up by a Wet level of 32 /
  // 16 = 2.
  const Case cases[] = {
      {0.0, 0.8, floorGain(4)},
      {0.15, 0.8, floorGain(4) * std::pow(32.0, 45.0 / 300)},  // 4.5 dB of make-up
      {0.0, 0.5, floorGain(4) * std::pow(32.0, 150.0 / 300) * 0.0625},
      {1.0, 1.0, floorGain(4) * 32 * 2},
  };
  for (const Case& c : cases) {
    auto engine = makeEngine(
        with(plainWet(), {{kQuillonHXCompression, 1.0}, {kQuillonHXMakeup, c.makeup}, {kQuillonHXWet, c.wet}}));
    const Stereo out = run(*engine, in);
    // A millionth of the peak output, plus 1e-11 for float rounding.
    EXPECT_LT(worstDeviation(out, in, c.expectedScale), 1e-6 * 1e-4 * c.expectedScale + 1e-11)
        << c.makeup << " " << c.wet;
  }
}

TEST(DryWet, ALevelSwitchedBackOnFadesInFromSilence) {
  auto engine = makeEngine(with(plainWet(), {{kQuillonHXCompression, 0.0}}));
  const Stereo in = makeStereo(1, [](size_t) { return std::pair{0.001, 0.001}; });
  Stereo block = makeStereo(4000, [](size_t) { return std::pair{0.001, 0.001}; });
  // Settles the wet level first; the engine keeps its state across these runs.
  run(*engine, block);
  engine->setParameter(kQuillonHXWetStatus, 0.0);
  EXPECT_EQ(run(*engine, in).left[0], 0.0f) << "WetStatus off silences the wet path at once";
  engine->setParameter(kQuillonHXWetStatus, 1.0);
  const Stereo faded = run(*engine, block);
  EXPECT_LT(faded.left[0], 0.0011 * 0.001 * 1.1);  // one smoothing step of 0.001
  // With steps of 0.001 the remaining gap after 4000 samples is 0.999^4000, about 0.018, so 0.9
  // leaves room.
  EXPECT_GT(faded.left[3999], 0.9 * 0.001 * floorGain(4));
  EXPECT_LT(faded.left[999], faded.left[3999]);
}

}  // namespace
