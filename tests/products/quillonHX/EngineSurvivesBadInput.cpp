// Parameter values outside their tables, and the side chain at a higher rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineHarness.h"

namespace {

using namespace engine_test;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Stereo runWith(const Settings& settings, const Stereo& in) {
  auto engine = makeEngine(settings);
  return run(*engine, in);
}

bool sameOutput(const Stereo& a, const Stereo& b) {
  return bitIdentical(a.left, b.left) && bitIdentical(a.right, b.right);
}

TEST(BadInput, HigherRateDesignsTheSideChainForThatRate) {
  // Steady gain at 96 kHz against the 12 Hz corner designed for 96 kHz.
  const double rate = 96000;
  auto engine = makeEngine(with(plainWet(), {{2, 1.0}, {6, 0.0}, {7, 1.0}, {8, 1.0}}), rate);
  const double amplitude = 1.5 / (128 * std::sqrt(0.7071) * sidechainGainAt(12, 100, rate));
  run(*engine, quadrature(size_t(3 * rate), amplitude, 100, rate));
  EXPECT_NEAR(meterOf(*engine), 1 - expectedCurveGain(8, 1.5), 2e-6);
}

TEST(BadInput, StepsOutsideATableKeepThePreviousSetting) {
  const Stereo in = program(20000, 14);
  const Settings base = with(plainWet(), {{1, value::kModeM}, {3, 0.0}, {8, 0.9}, {10, 1.0}, {0, value::kValve}});
  const Stereo reference = runWith(base, in);
  for (const auto& [slot, v] : {std::pair{1, 1.2}, std::pair{1, -0.5}, std::pair{2, 1.2}, std::pair{2, -0.2},
                                std::pair{3, 1.2}, std::pair{3, -0.3}, std::pair{8, -0.5}})
    EXPECT_TRUE(sameOutput(runWith(with(base, {{slot, v}}), in), reference)) << slot << " " << v;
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

}  // namespace
