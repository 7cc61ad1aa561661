// Non-finite samples, rates and parameter values must not derail the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineHarness.h"

namespace {

using namespace engine_test;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Stereo runWith(const Settings& settings, const Stereo& in) {
  auto engine = makeEngine(settings);
  return run(*engine, in);
}

bool sameOutput(const Stereo& a, const Stereo& b) {
  return bitIdentical(a.left, b.left) && bitIdentical(a.right, b.right);
}

TEST(BadInput, NonFiniteSamplesCountAsSilence) {
  const Stereo clean = program(30000, 12);
  Stereo dirty = clean, zeroed = clean;
  const size_t at[] = {10, 500, 501, 12000};
  const float bad[] = {std::nanf(""), INFINITY, -INFINITY, std::nanf("")};
  for (size_t k = 0; k < 4; ++k) {
    dirty.left[at[k]] = bad[k];
    dirty.right[at[k] + 1] = bad[(k + 1) % 4];
    zeroed.left[at[k]] = 0;
    zeroed.right[at[k] + 1] = 0;
  }
  for (const double mode : kEveryMode) {
    const Settings s = with(plainWet(), {{1, mode}, {8, 1.0}, {4, 1.0}});
    auto engine = makeEngine(s);
    const Stereo out = run(*engine, dirty);
    EXPECT_TRUE(sameOutput(out, runWith(s, zeroed))) << mode;
    for (size_t i = 0; i < out.size(); ++i) ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]));
    EXPECT_GT(meterOf(*engine), 0.05) << "compression goes on after the bad samples";
  }
}

TEST(BadInput, SampleRatesAreLimitedAndNonFiniteOnesIgnored) {
  const Stereo in = program(20000, 13);
  struct Case {
    double rate;
    bool accepted;
    double behavesAs;
  };
  const Case cases[] = {{8000, false, 22050}, {250000, false, 192000}, {96000, true, 96000}, {22050, true, 22050},
                        {kNaN, false, 48000}, {kInf, false, 48000},    {-kInf, false, 48000}};
  for (const Case& c : cases) {
    auto engine = makeEngine({});
    EXPECT_EQ(engine->setSampleRate(c.rate), c.accepted) << c.rate;
    engine->reset();
    EXPECT_TRUE(sameOutput(run(*engine, in), run(*makeEngine({}, c.behavesAs), in))) << c.rate;
  }
}

TEST(BadInput, HigherRateDesignsTheSideChainForThatRate) {
  // Steady gain at 96 kHz against the 12 Hz corner designed for 96 kHz.
  const double rate = 96000;
  auto engine = makeEngine(with(plainWet(), {{2, 1.0}, {6, 0.0}, {7, 1.0}, {8, 1.0}}), rate);
  const double amplitude = 1.5 / (128 * std::sqrt(0.7071) * sidechainGainAt(12, 100, rate));
  run(*engine, quadrature(size_t(3 * rate), amplitude, 100, rate));
  EXPECT_NEAR(meterOf(*engine), 1 - expectedCurveGain(8, 1.5), 2e-6);
}

TEST(BadInput, ParameterValuesWithoutMeaningChangeNothing) {
  const Stereo in = program(20000, 14);
  const Settings base = with(plainWet(), {{1, value::kModeM}, {3, 0.0}, {8, 0.9}, {10, 1.0}, {0, value::kValve}});
  const Stereo reference = runWith(base, in);
  for (int32_t slot = 0; slot <= 13; ++slot)
    for (const double bad : {kNaN, kInf, -kInf, 1e300})
      EXPECT_TRUE(sameOutput(runWith(with(base, {{slot, bad}}), in), reference)) << slot << " " << bad;
  // Steps outside a table keep the previous setting.
  for (const auto& [slot, v] : {std::pair{1, 1.2}, std::pair{1, -0.5}, std::pair{2, 1.2}, std::pair{2, -0.2},
                                std::pair{3, 1.2}, std::pair{3, -0.3}, std::pair{8, -0.5}})
    EXPECT_TRUE(sameOutput(runWith(with(base, {{slot, v}}), in), reference)) << slot << " " << v;
  // Slots the engine does not use.
  for (const int32_t slot : {-1, 14, 17, 30, 31, 55, 1000})
    EXPECT_TRUE(sameOutput(runWith(with(base, {{slot, 0.3}}), in), reference)) << slot;
}

// Values far outside 0..1 give step numbers far outside every table; they are
// saturated, then treated like any other step outside the table.
TEST(BadInput, HugeValuesSaturateIntoTheirTables) {
  const Stereo in = program(20000, 16);
  const Settings base = with(plainWet(), {{1, value::kModeM}, {8, 0.9}});
  struct Case {
    int32_t slot;
    double huge;
    double sameAs;  // the in-range value it must behave like (NaN: as if never sent)
  };
  const Case cases[] = {{7, 1e10, 1.0},   {7, -1e10, 0.0}, {1, 1e10, kNaN},  {1, -1e10, kNaN},        {2, 1e12, kNaN},
                        {3, -1e12, kNaN}, {10, 1e10, 1.0}, {12, -1e10, 1.0}, {0, 1e10, value::kClear}};
  for (const Case& c : cases) {
    const Settings expected = std::isnan(c.sameAs) ? base : with(base, {{c.slot, c.sameAs}});
    EXPECT_TRUE(sameOutput(runWith(with(base, {{c.slot, c.huge}}), in), runWith(expected, in)))
        << c.slot << " " << c.huge;
  }
}

TEST(BadInput, ZeroAndNegativeFrameCountsOnlyPrepareTheBlock) {
  auto engine = makeEngine({});
  float sample = 0.25f;
  float* channels[2] = {&sample, &sample};
  engine->processFloat(channels, channels, 0);
  engine->processFloat(channels, channels, -5);
  EXPECT_EQ(sample, 0.25f);
  const Stereo in = program(5000, 15);
  EXPECT_TRUE(sameOutput(run(*engine, in), runWith({}, in)));
}

}  // namespace
