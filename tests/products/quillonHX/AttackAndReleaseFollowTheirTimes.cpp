// With automatic timing off the attack and release filters are low-passes at
// 0.7 / time with Q 0.1; the envelope then settles with the slow pole
// w0 (1/(2Q) - sqrt(1/(4Q^2) - 1)), the attack ten filter steps per sample.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CaseNames.h"
#include "EngineHarness.h"
#include "QuillonHXParameterTable.h"

namespace {

using namespace engine_test;

constexpr double kRate = 48000;
constexpr double kPi = 3.141592653589793;

double expectedTimeConstant(double time, int32_t stepsPerSample) {
  const double w0 = 2 * kPi * 0.7 / time;
  const double slowPole = w0 * (5 - std::sqrt(24.0));
  return 1 / slowPole / stepsPerSample;
}

// Envelope power from the output of curve 0 (invertible): g = 0.45 / (0.4 E + 1) + 0.55.
std::vector<double> envelopeTrace(const Stereo& in, const Stereo& out, double drive) {
  std::vector<double> env(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const double g = std::hypot(out.left[i], out.right[i]) / std::hypot(in.left[i], in.right[i]);
    const double E = (0.45 / (g - 0.55) - 1) / 0.4;
    env[i] = E * E;
  }
  return env;
}

// Time constant of an exponential approach to `final` from `start`, fitted where
// 50 % to 5 % of the gap remain.
double fittedTimeConstant(const std::vector<double>& env, size_t from, double start, double final) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  int n = 0;
  for (size_t i = from; i < env.size(); ++i) {
    const double remaining = (env[i] - final) / (start - final);
    if (remaining > 0.5 || remaining < 0.05) continue;
    const double t = double(i - from) / kRate, y = std::log(remaining);
    sx += t, sy += y, sxx += t * t, sxy += t * y;
    ++n;
  }
  if (n < 10) return 0;
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return -1 / slope;
}

struct TimingCase {
  bool attack;       // level step up (attack) or down (release)
  double timeValue;  // normalised Attack or Release
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << (c.attack ? "attack " : "release ") << c.timeValue; }

class EnvelopeTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(EnvelopeTiming, MatchesTheTimeMapping) {
  const TimingCase& c = GetParam();
  const int32_t slot = c.attack ? kQuillonHXAttack : kQuillonHXRelease;
  const double time = std::pow(100.0, c.timeValue) * 0.005;
  auto engine = makeEngine(with(
      plainWet(), {{kQuillonHXScHpf, 1.0}, {kQuillonHXRatio, 0.0}, {kQuillonHXCompression, 1.0}, {slot, c.timeValue}}));
  const double drive = 128;
  const double gain = drive * std::sqrt(0.7071) * sidechainGainAt(12, 4000);
  const double quiet = 0.3 / gain, loud = 3 / gain;  // E of 0.3 and 3
  const double first = c.attack ? quiet : loud, second = c.attack ? loud : quiet;
  const size_t hold = size_t(kRate * 2), after = size_t(kRate * std::max(0.5, 15 * time));
  const double w = 2 * kPi * 4000 / kRate;
  const Stereo in = makeStereo(hold + after, [&](size_t i) {
    const double a = i < hold ? first : second;
    return std::pair{a * std::sin(w * double(i)), a * std::cos(w * double(i))};
  });
  const Stereo out = run(*engine, in);
  const auto env = envelopeTrace(in, out, drive);
  const double E1 = first * gain, E2 = second * gain;
  const double tau = fittedTimeConstant(env, hold, E1 * E1, E2 * E2);
  const double expected = expectedTimeConstant(time, c.attack ? 10 : 1);
  EXPECT_NEAR(tau, expected, 0.04 * expected) << (c.attack ? "attack " : "release ") << time << " s";
}

INSTANTIATE_TEST_SUITE_P(Steps, EnvelopeTiming,
                         ::testing::Values(TimingCase{true, 0.25}, TimingCase{true, 0.5}, TimingCase{true, 1.0},
                                           TimingCase{false, 0.0}, TimingCase{false, 0.25}, TimingCase{false, 0.5},
                                           TimingCase{false, 0.75}),
                         CaseNames());

TEST(EnvelopeTiming, AutomaticTimingSpeedsUpRisingLevels) {
  // After a rise the fast envelope runs ahead of the slow one, so r > 0.2 and the
  // speed factor exceeds its steady value: the attack finishes sooner than with
  // automatic timing's steady factor alone would allow.
  auto settle = [](double autoTimes) {
    auto engine = makeEngine(with(plainWet(), {{kQuillonHXScHpf, 1.0},
                                               {kQuillonHXAutoTimes, autoTimes},
                                               {kQuillonHXAttack, 1.0},
                                               {kQuillonHXRatio, 0.0},
                                               {kQuillonHXCompression, 1.0}}));
    const double gain = 128 * std::sqrt(0.7071) * sidechainGainAt(12, 4000);
    const size_t hold = 96000;
    const double w = 2 * kPi * 4000 / kRate;
    const Stereo in = makeStereo(hold + 48000, [&](size_t i) {
      const double a = (i < hold ? 0.3 : 3) / gain;
      return std::pair{a * std::sin(w * double(i)), a * std::cos(w * double(i))};
    });
    const auto env = envelopeTrace(in, run(*engine, in), 128);
    return fittedTimeConstant(env, hold, 0.09, 9);
  };
  const double off = settle(0.0), on = settle(1.0);
  // Steady factor with automatic timing: (0.8 / 1.2 + 0.1) x 0.7 against 0.7 without.
  EXPECT_GT(on, 0.0);
  EXPECT_LT(on, off * 0.7 / ((0.8 / 1.2 + 0.1) * 0.7));
}

}  // namespace
