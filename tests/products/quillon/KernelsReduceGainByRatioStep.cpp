#include <gtest/gtest.h>

#include <cmath>

#include "QuillonEngineHarness.h"

using namespace quillonTest;

namespace {

constexpr double kLevel = 0.5;
constexpr int kSettle = 96000;  // two seconds at 48 kHz: every smoother has settled

struct Settled {
  double positive;  // last output for an input of +kLevel
  double negative;  // last output for an input of -kLevel
  double meter;
};

// Runs the Nyquist tone at kLevel through a stereo (both channels) or mono engine.
Settled settle(quillonEffect& engine, bool stereo) {
  const std::vector<float> tone = nyquistTone(kLevel, kSettle);
  std::vector<float> outL, outR;
  runBlocks(engine, tone, stereo ? &tone : nullptr, outL, outR, {512});
  Settled s{outL[kSettle - 2], outL[kSettle - 1], 0.0};
  EXPECT_EQ(outL[kSettle - 1], outR[kSettle - 1]) << "both outputs carry the same channel result";
  EXPECT_TRUE(engine.getMeterValue(kQuillonGainReductionMeter, &s.meter));
  return s;
}

}  // namespace

// The stereo detector sees 1.4142 x the squared level, the mono one the magnitude:
// E = 0.5946 (stereo) and 0.7071 (mono) for a level of 0.5.
TEST(PlainKernels, EachRatioStepReducesAKnownLevelByItsCurve) {
  struct Case {
    int step;
    double stereoGain;
    double monoGain;
  };
  const Case cases[] = {
      {0, 0.884715200, 0.867711274}, {1, 0.846286933, 0.823615033}, {2, 0.855200920, 0.827887154},
      {3, 0.861565231, 0.828595451}, {4, 0.872512947, 0.834369063}, {5, 0.884762425, 0.847939081},
      {6, 0.897762904, 0.862446600},
  };
  for (const Case& c : cases) {
    for (bool stereo : {true, false}) {
      SCOPED_TRACE(testing::Message() << "step " << c.step << (stereo ? " stereo" : " mono"));
      quillonEffect engine;
      configure(engine, {{kQuillonProcess, 0.5},
                         {kQuillonRatio, c.step / 6.0},
                         {kQuillonCompression, kUnityDrive},
                         {kQuillonOutput, 0.0}});
      const Settled s = settle(engine, stereo);
      const double gain = stereo ? c.stereoGain : c.monoGain;
      EXPECT_NEAR(s.positive / kLevel, gain, 1e-6);
      EXPECT_NEAR(s.negative / kLevel, -gain, 1e-6);
      EXPECT_NEAR(s.meter, 1.0 - gain, 1e-4);
    }
  }
}

TEST(PlainKernels, OutputGainScalesTheResultInHalfDecibelSteps) {
  quillonEffect unity, boosted;
  configure(unity, {{kQuillonProcess, 0.5}, {kQuillonCompression, kUnityDrive}, {kQuillonOutput, 0.0}});
  configure(boosted, {{kQuillonProcess, 0.5}, {kQuillonCompression, kUnityDrive}, {kQuillonOutput, 0.15}});
  const Settled a = settle(unity, false);
  const Settled b = settle(boosted, false);
  EXPECT_NEAR(b.positive / a.positive, 1.6788040181225603, 1e-6) << "4.5 dB";
  EXPECT_NEAR(b.meter, a.meter, 1e-9) << "the output gain sits after the detector";
}

// Ratio 10:1 (K 2.8) in the mono kernel at level 0.5: the valve shapes the
// positive half along the arctangent and the negative half along tanh.
TEST(PlainKernels, ValveLevelChoosesTheDriveAndOutputPair) {
  struct Case {
    int level;
    double positive;
    double negative;
  };
  const Case cases[] = {
      {0, 0.431153742, -0.431194803}, {1, 0.430845083, -0.431068204}, {2, 0.430175635, -0.430792809},
      {3, 0.427861679, -0.429832243}, {4, 0.424555237, -0.428413840}, {5, 0.418313265, -0.425722933},
      {6, 0.411630195, -0.422702306},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    quillonEffect engine;
    configure(engine, {{kQuillonProcess, 1.0},
                       {kQuillonRatio, 1.0},
                       {kQuillonCompression, kUnityDrive},
                       {kQuillonOutput, 0.0},
                       {kQuillonValveLevel, c.level / 6.0}});
    const Settled s = settle(engine, false);
    EXPECT_NEAR(s.positive, c.positive, 1e-6);
    EXPECT_NEAR(s.negative, c.negative, 1e-6);
  }
}

TEST(PlainKernels, RatioStepsPastTheTableUseTheLastStep) {
  quillonEffect clamped, last;
  configure(clamped,
            {{kQuillonProcess, 0.5}, {kQuillonRatio, 2.0}, {kQuillonCompression, kUnityDrive}, {kQuillonOutput, 0.0}});
  configure(last,
            {{kQuillonProcess, 0.5}, {kQuillonRatio, 1.0}, {kQuillonCompression, kUnityDrive}, {kQuillonOutput, 0.0}});
  EXPECT_EQ(settle(clamped, true).positive, settle(last, true).positive);
}
