// Dry/wet levels, make-up, Process Off, the host bypass and the meter while bypassed.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineHarness.h"

namespace {

using namespace engine_test;

// Normalised Dry/Wet value for a level of 32^(x/300) / 16.
double levelValue(double steps) { return steps / 300; }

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
      auto engine = makeEngine(with(plainWet(), {{1, mode}, {8, 1.0}, {10, 1.0}, {11, levelValue(steps)}, {12, 0.0}}));
      const double level = std::pow(32.0, steps / 300) * 0.0625;
      EXPECT_LT(worstMixError(run(*engine, in), in, mixFor(mode, level)), 1e-6) << mode << " " << steps;
    }
  }
}

TEST(DryWet, WetLevelAndMakeUpScaleTheCompressedSignal) {
  // Below the detector floor the wet path is the input times the floor gain.
  const Stereo in = makeStereo(8000, [](size_t i) {
    return std::pair{1e-4 * std::sin(i * 0.02), 1e-4 * std::cos(i * 0.02)};
  });
  struct Case {
    double makeup, wet;
    double expectedScale;
  };
  const Case cases[] = {
      {0.0, 0.8, floorGain(4)},
      {0.15, 0.8, floorGain(4) * std::pow(32.0, 45.0 / 300)},  // 4.5 dB of make-up
      {0.0, 0.5, floorGain(4) * std::pow(32.0, 150.0 / 300) * 0.0625},
      {1.0, 1.0, floorGain(4) * 32 * 2},
  };
  for (const Case& c : cases) {
    auto engine = makeEngine(with(plainWet(), {{8, 1.0}, {9, c.makeup}, {13, c.wet}}));
    const Stereo out = run(*engine, in);
    EXPECT_LT(worstDeviation(out, in, c.expectedScale), 1e-6 * 1e-4 * c.expectedScale + 1e-11)
        << c.makeup << " " << c.wet;
  }
}

TEST(DryWet, ALevelSwitchedBackOnFadesInFromSilence) {
  auto engine = makeEngine(with(plainWet(), {{8, 0.0}}));
  const Stereo in = makeStereo(1, [](size_t) { return std::pair{0.001, 0.001}; });
  Stereo block = makeStereo(4000, [](size_t) { return std::pair{0.001, 0.001}; });
  run(*engine, block);
  engine->setParameter(12, 0.0);
  EXPECT_EQ(run(*engine, in).left[0], 0.0f) << "WetStatus off silences the wet path at once";
  engine->setParameter(12, 1.0);
  const Stereo faded = run(*engine, block);
  EXPECT_LT(faded.left[0], 0.0011 * 0.001 * 1.1);  // one smoothing step of 0.001
  EXPECT_GT(faded.left[3999], 0.9 * 0.001 * floorGain(4));
  EXPECT_LT(faded.left[999], faded.left[3999]);
}

TEST(Bypass, CopiesEveryChannelBitIdenticalAlsoInPlaceAndMono) {
  Stereo in = program(1000, 9);
  in.left[3] = std::nanf("");
  in.right[4] = -INFINITY;
  auto engine = makeEngine({});

  Stereo out{std::vector<float>(in.size()), std::vector<float>(in.size())};
  float* inputs[2] = {in.left.data(), in.right.data()};
  float* outputs[2] = {out.left.data(), out.right.data()};
  engine->bypassFloat(inputs, outputs, int32_t(in.size()));
  EXPECT_TRUE(bitIdentical(out.left, in.left));
  EXPECT_TRUE(bitIdentical(out.right, in.right));

  Stereo inPlace = in;
  float* both[2] = {inPlace.left.data(), inPlace.right.data()};
  engine->bypassFloat(both, both, int32_t(in.size()));
  EXPECT_TRUE(bitIdentical(inPlace.left, in.left));
  EXPECT_TRUE(bitIdentical(inPlace.right, in.right));

  std::vector<float> mono = in.left;
  float* monoIn[2] = {mono.data(), nullptr};
  engine->bypassFloat(monoIn, monoIn, int32_t(mono.size()));
  EXPECT_TRUE(bitIdentical(mono, in.left));

  float untouched = 5.0f;
  float* single[2] = {&untouched, nullptr};
  engine->bypassFloat(single, single, 0);
  engine->bypassFloat(single, single, -4);
  EXPECT_EQ(untouched, 5.0f);
}

TEST(Bypass, ProcessOffCopiesAndLetsTheMeterReturnToRest) {
  const Stereo loud = program(48000, 2);
  auto engine = makeEngine(with(plainWet(), {{8, 1.0}}));
  run(*engine, loud);
  EXPECT_GT(meterOf(*engine), 0.1);
  engine->setParameter(0, value::kOff);
  const Stereo out = run(*engine, loud);
  EXPECT_TRUE(bitIdentical(out.left, loud.left));
  EXPECT_TRUE(bitIdentical(out.right, loud.right));
  EXPECT_LT(meterOf(*engine), 1e-3);
}

TEST(Bypass, MeterOfANewEngineStaysAtRestWhileBypassed) {
  auto engine = makeEngine({});
  const Stereo in = program(48000, 4);
  Stereo out = in;
  float* inputs[2] = {const_cast<float*>(in.left.data()), const_cast<float*>(in.right.data())};
  float* outputs[2] = {out.left.data(), out.right.data()};
  engine->bypassFloat(inputs, outputs, int32_t(in.size()));
  EXPECT_NEAR(meterOf(*engine), 0.0, 1e-8);
}

TEST(EngineQueries, LatencyMeterSlotAndReservedAnswers) {
  auto engine = makeEngine({});
  EXPECT_EQ(engine->getLatency(), 0);
  EXPECT_EQ(engine->getReservedValue(), 0);
  EXPECT_TRUE(engine->reservedCheckA());
  EXPECT_TRUE(engine->reservedCheckB());
  double out = 42;
  for (const int32_t slot : {13, 16, 18, -1, 56}) {
    EXPECT_FALSE(engine->getMeterValue(slot, &out)) << slot;
    EXPECT_EQ(out, 42);
  }
  EXPECT_TRUE(engine->getMeterValue(17, &out));
  EXPECT_GE(out, 0.0);
  EXPECT_LE(out, 1.0);
}

}  // namespace
