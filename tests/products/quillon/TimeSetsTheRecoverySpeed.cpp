#include <gtest/gtest.h>

#include "QuillonEngineHarness.h"

using namespace quillonTest;

namespace {

// Gain (output over input) 50 ms after a loud half second gives way to a quiet tone.
double gainAfterBurst(double time) {
  quillonEffect engine;
  configure(engine, {{kQuillonProcess, 0.5},
                     {kQuillonRatio, 1.0},
                     {kQuillonTime, time},
                     {kQuillonCompression, kUnityDrive},
                     {kQuillonOutput, 0.0}});
  std::vector<float> in = nyquistTone(0.9, 24000);
  const std::vector<float> quiet = nyquistTone(0.01, 2400);
  in.insert(in.end(), quiet.begin(), quiet.end());
  std::vector<float> outL, outR;
  runBlocks(engine, in, &in, outL, outR, {480});
  return outL.back() / in.back();
}

}  // namespace

// Time 0 is a 5 ms time constant, Time 10 one of 500 ms.
TEST(PlainTime, LongerTimesRecoverMoreSlowly) {
  const double fast = gainAfterBurst(0.0), medium = gainAfterBurst(0.5), slow = gainAfterBurst(1.0);
  EXPECT_GT(fast, medium);
  EXPECT_GT(medium, slow);
  EXPECT_GT(fast - slow, 0.1) << "the control spans a wide range";
}
