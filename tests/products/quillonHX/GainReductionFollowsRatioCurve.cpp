// A quadrature pair in Mode OO holds the detector power constant, so the steady
// gain must be the ratio curve at E = drive x A x |H| x sqrt(0.7071), H being the
// side-chain high-pass at the probe frequency.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "EngineHarness.h"
#include "QuillonHXParameterTable.h"

namespace {

using namespace engine_test;

// Compression values with an exact drive step: 0 -> 0.125, this -> 4, 1 -> 128.
const double kCompressionForDrive4 = std::pow(0.5, 1 / 0.7071);

// `compression` is the value sent to the engine and `drive` the factor it produces. The two must
// agree, because the test works out its input amplitude from `drive` alone.
struct KnownLevel {
  int32_t ratioStep;
  double compression;
  double drive;
  double level;  // E
};

void PrintTo(const KnownLevel& c, std::ostream* os) {
  *os << "step " << c.ratioStep << " drive " << c.drive << " E " << c.level;
}

// Instantiated cases run as EveryRatioStep/SteadyGain, so the plain TESTs named SteadyGain below
// do not clash with this fixture.
class SteadyGain : public ::testing::TestWithParam<KnownLevel> {};

TEST_P(SteadyGain, EqualsCurveAtEnvelopeAndMeterShowsReduction) {
  const KnownLevel& c = GetParam();
  auto engine = makeEngine(with(plainWet(), {{kQuillonHXScHpf, 1.0},
                                             {kQuillonHXAttack, 0.5},
                                             {kQuillonHXRelease, 0.0},
                                             {kQuillonHXRatio, value::ratio(c.ratioStep)},
                                             {kQuillonHXCompression, c.compression}}));
  // Solves the E formula for A: E 1.5 at drive 4 needs about 1.5 / (4 x 0.841) = 0.446, as |H| is
  // nearly 1 at 4 kHz.
  const double amplitude = c.level / (c.drive * std::sqrt(0.7071) * sidechainGainAt(12, 4000));
  // Attack 0.5 and Release 0 both settle with a time constant near 11 ms, so the envelope is
  // steady long before the tail.
  const Stereo in = quadrature(3 * 48000, amplitude, 4000);
  const Stereo out = run(*engine, in);

  double sum = 0;
  const size_t tail = 2000;
  // The length of the left/right pair never crosses zero as a single sine does, so every sample
  // gives a usable gain.
  for (size_t i = in.size() - tail; i < in.size(); ++i)
    sum += std::hypot(out.left[i], out.right[i]) / std::hypot(in.left[i], in.right[i]);
  const double gain = sum / tail;
  const double expected = expectedCurveGain(c.ratioStep, c.level);
  EXPECT_NEAR(gain, expected, 2e-6 * expected) << "step " << c.ratioStep << " E " << c.level;
  EXPECT_NEAR(meterOf(*engine), 1 - expected, 2e-6);
}

std::vector<KnownLevel> knownLevels() {
  std::vector<KnownLevel> cases;
  for (int32_t step = 0; step <= 8; ++step)
    for (const double level : {0.2, 1.5, 6.0}) cases.push_back({step, kCompressionForDrive4, 4.0, level});
  // The grid above keeps to drive 4; these add both ends of Compression, and an E of 30 far up the
  // curve.
  cases.push_back({8, 0.0, 0.125, 2.0});
  cases.push_back({8, 1.0, 128.0, 2.0});
  cases.push_back({3, 1.0, 128.0, 30.0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRatioStep, SteadyGain, ::testing::ValuesIn(knownLevels()), CaseNames());

TEST(SteadyGain, RatioOutsideTheTableUsesTheNearestEnd) {
  // Ratio 1.5 is step 12 (stored as 8); -0.5 is step -3 (stored as 0).
  for (const auto& [ratio, step] : {std::pair{1.5, 8}, std::pair{-0.5, 0}}) {
    // A fresh engine each time: were the value ignored, the default step 4 would stay and the
    // meter would follow the wrong curve.
    auto engine = makeEngine(with(plainWet(), {{kQuillonHXScHpf, 1.0},
                                               {kQuillonHXRelease, 0.0},
                                               {kQuillonHXRatio, ratio},
                                               {kQuillonHXCompression, kCompressionForDrive4}}));
    const double amplitude = 1.5 / (4 * std::sqrt(0.7071) * sidechainGainAt(12, 4000));
    run(*engine, quadrature(2 * 48000, amplitude, 4000));
    EXPECT_NEAR(meterOf(*engine), 1 - expectedCurveGain(step, 1.5), 2e-6) << ratio;
  }
}

TEST(SteadyGain, SilenceSitsAtTheEnvelopeFloor) {
  auto engine = makeEngine({});
  EXPECT_NEAR(meterOf(*engine), 0.0, 1e-9) << "a new engine shows no reduction";
  // Zeros still have to be processed: the envelope then rests at its floor of 0.001, where the
  // curve already reduces the gain slightly.
  run(*engine, makeStereo(3 * 48000, [](size_t) { return std::pair{0.0, 0.0}; }));
  // The default ratio is step 4.
  EXPECT_NEAR(meterOf(*engine), 1 - floorGain(4), 1e-6);
  EXPECT_GT(meterOf(*engine), 0.0);
}

}  // namespace
