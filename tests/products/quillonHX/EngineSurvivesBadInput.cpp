// Parameter values outside their tables, and the side chain at a higher rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineHarness.h"
#include "QuillonHXParameterTable.h"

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
  auto engine = makeEngine(
      with(plainWet(),
           {{kQuillonHXScHpf, 1.0}, {kQuillonHXRelease, 0.0}, {kQuillonHXRatio, 1.0}, {kQuillonHXCompression, 1.0}}),
      rate);
  const double amplitude = 1.5 / (128 * std::sqrt(0.7071) * sidechainGainAt(12, 100, rate));
  run(*engine, quadrature(size_t(3 * rate), amplitude, 100, rate));
  EXPECT_NEAR(meterOf(*engine), 1 - expectedCurveGain(8, 1.5), 2e-6);
}

TEST(BadInput, StepsOutsideATableKeepThePreviousSetting) {
  const Stereo in = program(20000, 14);
  const Settings base = with(plainWet(), {{kQuillonHXMode, value::kModeM},
                                          {kQuillonHXValve, 0.0},
                                          {kQuillonHXCompression, 0.9},
                                          {kQuillonHXDryStatus, 1.0},
                                          {kQuillonHXProcess, value::kValve}});
  const Stereo reference = runWith(base, in);
  for (const auto& [slot, v] :
       {std::pair{kQuillonHXMode, 1.2}, std::pair{kQuillonHXMode, -0.5}, std::pair{kQuillonHXScHpf, 1.2},
        std::pair{kQuillonHXScHpf, -0.2}, std::pair{kQuillonHXValve, 1.2}, std::pair{kQuillonHXValve, -0.3},
        std::pair{kQuillonHXCompression, -0.5}})
    EXPECT_TRUE(sameOutput(runWith(with(base, {{slot, v}}), in), reference)) << slot << " " << v;
}

// Values far outside 0..1 give step numbers far outside every table; they are
// saturated, then treated like any other step outside the table.
TEST(BadInput, HugeValuesSaturateIntoTheirTables) {
  const Stereo in = program(20000, 16);
  const Settings base = with(plainWet(), {{kQuillonHXMode, value::kModeM}, {kQuillonHXCompression, 0.9}});
  struct Case {
    int32_t slot;
    double huge;
    double sameAs;  // the in-range value it must behave like (NaN: as if never sent)
  };
  const Case cases[] = {
      {kQuillonHXRatio, 1e10, 1.0},     {kQuillonHXRatio, -1e10, 0.0},     {kQuillonHXMode, 1e10, kNaN},
      {kQuillonHXMode, -1e10, kNaN},    {kQuillonHXScHpf, 1e12, kNaN},     {kQuillonHXValve, -1e12, kNaN},
      {kQuillonHXDryStatus, 1e10, 1.0}, {kQuillonHXWetStatus, -1e10, 1.0}, {kQuillonHXProcess, 1e10, value::kClear}};
  for (const Case& c : cases) {
    const Settings expected = std::isnan(c.sameAs) ? base : with(base, {{c.slot, c.sameAs}});
    EXPECT_TRUE(sameOutput(runWith(with(base, {{c.slot, c.huge}}), in), runWith(expected, in)))
        << c.slot << " " << c.huge;
  }
}

}  // namespace
