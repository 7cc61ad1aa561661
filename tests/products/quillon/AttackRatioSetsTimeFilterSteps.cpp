/*
 * Checks how the attack ratio step selects a number of filter runs, first directly through the
 * lookup and then by its audible effect. The engine tests play a short burst after silence and
 * compare the gain reached by its end, where fewer runs mean earlier reduction and so a lower
 * gain.
 */
#include <gtest/gtest.h>

#include <limits>

#include "QuillonEngineHarness.h"

using namespace quillonTest;

TEST(PlainAttackRatio, StepTableWithItsFallback) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 56},
      {1, 33},
      {2, 20},
      {3, 10},
      {4, 5},
      {5, 3},
      {6, 1},
      {7, 10},
      {9, 10},
      {-1, 10},
      {std::numeric_limits<int32_t>::max(), 10},
      {std::numeric_limits<int32_t>::min(), 10},
  };
  for (const auto& [step, runs] : cases) EXPECT_EQ(quillonEffect::attackStepsFor(step), runs) << step;
}

namespace {

// Gain (output over input) 5 ms into a loud burst after silence.
double gainEarlyInBurst(double attackRatio) {
  quillonEffect engine;
  configure(engine, {{kQuillonProcess, 0.5},
                     {kQuillonAttackRatio, attackRatio},
                     {kQuillonCompression, kUnityDrive},
                     {kQuillonOutput, 0.0}});
  // 4800 silent samples are followed by 240 loud ones, 5 ms at 48 kHz, so the last sample catches
  // the attack still under way.
  std::vector<float> in = nyquistTone(0.0, 4800);
  const std::vector<float> burst = nyquistTone(0.5, 240);
  in.insert(in.end(), burst.begin(), burst.end());
  std::vector<float> outL, outR;
  runBlocks(engine, in, &in, outL, outR, {256});
  return outL.back() / in.back();
}

}  // namespace

TEST(PlainAttackRatio, MoreStepsPerRisingSampleReduceSooner) {
  double previous = 0.0;
  for (int step = 0; step <= 6; ++step) {
    const double gain = gainEarlyInBurst(step / 6.0);
    EXPECT_GT(gain, previous) << "x0.25 runs 56 steps, x4 one: step " << step;
    previous = gain;
  }
}

TEST(PlainAttackRatio, StepsOutsideTheTableRunTenLikeX1) {
  const double x1 = gainEarlyInBurst(0.5);
  // 1.5 * 6 gives step 9 and 0.5 * 6 gives step 3; both run ten times.
  EXPECT_EQ(gainEarlyInBurst(1.5), x1) << "step 9";
  EXPECT_EQ(gainEarlyInBurst(-1.0), x1) << "a negative step";
}
