// A DC input leaves the detector (behind its high-pass) at the envelope floor, so
// the output is the valve curve of a known gain: arctangent above zero,
// hyperbolic tangent below, unity gain for small signals.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "EngineHarness.h"
#include "QuillonHXParameterTable.h"

namespace {

using namespace engine_test;

// Runs whole engines on a fixed input and checks their output. The parameterized test holds a
// constant level and compares the last sample with a model built here: the input times the floor
// gain and 4, bent by the valve curve, then divided by 4. The other test compares two engines
// sample by sample at a level too low for the curve to bend. The constant is about 0.375; raised
// to the power 0.7071 it gives 0.5 again.
const double kCompressionForDrive4 = std::pow(0.5, 1 / 0.7071);

// Both halves have the slope drive * output at zero, because 0.64 cancels out below it. They
// differ in their limits: output * pi / 2 above, output / 0.64 below.
double expectedValve(double w, double drive, double output) {
  if (w >= 0) return std::atan(w * drive) * output;
  return -std::tanh(-drive * w * 0.64) * output / 0.64;
}

// The two factors are written out by hand for each valveValue. Their product is 1 in each listed
// case, which keeps the small-signal gain at one.
struct ValveCase {
  double valveValue;
  double driveFactor, outputFactor;
  double input;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValveCase.
void PrintTo(const ValveCase& c, std::ostream* os) { *os << "valve " << c.valveValue << " in " << c.input; }

class ValveStage : public ::testing::TestWithParam<ValveCase> {};

TEST_P(ValveStage, DcOutputFollowsTheValveCurve) {
  const ValveCase& c = GetParam();
  auto engine = makeEngine(with(plainWet(), {{kQuillonHXProcess, value::kValve},
                                             {kQuillonHXScHpf, 0.0},
                                             {kQuillonHXValve, c.valveValue},
                                             {kQuillonHXRelease, 0.0},
                                             {kQuillonHXRatio, 1.0},
                                             {kQuillonHXCompression, kCompressionForDrive4}}));
  const Stereo in = makeStereo(48000, [&](size_t) { return std::pair{c.input, c.input}; });
  const Stereo out = run(*engine, in);
  const double K = 2.8, J = 1 / K;  // ratio step 8
  const double w = floorGain(8) * 4 * double(float(c.input));
  const double expected = expectedValve(w, J * c.driveFactor, K * c.outputFactor) / 4;
  EXPECT_NEAR(out.left.back(), expected, 1e-6 * std::fabs(expected)) << c.input;
  EXPECT_NEAR(out.right.back(), expected, 1e-6 * std::fabs(expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(Steps, ValveStage,
                         ::testing::Values(ValveCase{1.0, 0.25, 4, 1e-4}, ValveCase{1.0, 0.25, 4, 0.5},
                                           ValveCase{1.0, 0.25, 4, 3}, ValveCase{1.0, 0.25, 4, -0.5},
                                           ValveCase{1.0, 0.25, 4, -3}, ValveCase{0.0, 4, 0.25, 0.5},
                                           ValveCase{0.0, 4, 0.25, -0.5}, ValveCase{0.5, 1, 1, 2},
                                           ValveCase{0.25, 2, 0.5, -2},
                                           // A step outside the table keeps the default pair (1, 1).
                                           ValveCase{1.2, 1, 1, 2}),
                         CaseNames());

TEST(ValveStage, SmallSignalsPassAsInClear) {
  const Stereo in = makeStereo(20000, [](size_t i) {
    return std::pair{1e-4 * std::sin(i * 0.01), 1e-4 * std::cos(i * 0.01)};
  });
  auto clear = makeEngine(with(plainWet(), {{kQuillonHXCompression, 1.0}}));
  auto valve = makeEngine(with(plainWet(), {{kQuillonHXProcess, value::kValve}, {kQuillonHXCompression, 1.0}}));
  const Stereo a = run(*clear, in), b = run(*valve, in);
  for (size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(a.left[i], b.left[i], 1e-6 * 1e-4) << i;
}

}  // namespace
