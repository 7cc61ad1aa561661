// Sines through the filter against the gains the analog prototypes promise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CaseNames.h"
#include "KRVBiquad.h"

namespace {

// Drives one KRVBiquad per test and compares its output, coefficients or history with values
// worked out independently. The table-driven part builds a filter from each ResponseCase, lets it
// settle in measuredGain and checks the gain at a single frequency. The later tests read the
// filter's public fields directly to pin down corner limiting, retuning, the denormal offset,
// four-at-once stepping and pass-through. Filters carry history from tick to tick, so the order of
// calls within a test is part of what it checks.
constexpr double kPi = 3.141592653589793;

// Steady-state gain at `hz`: settle, then fit one sine over whole periods.
double measuredGain(KRVBiquad& filter, double hz) {
  const double fs = filter.sampleRate;
  // A sine at 0 Hz would be all zeros, so DC is probed with a constant 1 and the settled output is
  // itself the gain.
  if (hz == 0.0) {
    double y = 0.0;
    for (int i = 0; i < 200000; ++i) y = filter.tick(1.0);
    return std::fabs(y);
  }
  // At half the sample rate sin(pi * i) is zero at each sample, so the probe alternates +1 and -1
  // instead.
  if (hz == fs / 2) {
    double y = 0.0;
    for (int i = 0; i < 200000; ++i) y = filter.tick(i % 2 ? -1.0 : 1.0);
    return std::fabs(y);
  }
  const double w = 2 * kPi * hz / fs;
  for (int i = 0; i < 100000; ++i) filter.tick(std::sin(w * i));
  const int periods = 50;
  // Whole periods make the sine and cosine sums independent of each other. At 48 kHz a 10 kHz
  // probe gives 50 * 48000 / 10000 = 240 samples.
  const int n = int(std::lround(periods * fs / hz));
  double s = 0.0, c = 0.0;
  // The index carries on from the settling loop; restarting at 0 could make the phase jump and
  // excite a new transient.
  for (int i = 100000; i < 100000 + n; ++i) {
    const double y = filter.tick(std::sin(w * i));
    s += y * std::sin(w * i);
    c += y * std::cos(w * i);
  }
  // Each sum comes to n / 2 times its component of the output, so 2 / n restores the amplitude
  // whatever phase shift the filter adds.
  return 2.0 * std::sqrt(s * s + c * c) / n;
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

struct ResponseCase {
  const char* what;
  KRVBiquadType type;
  double fs, corner, q, gainDb;
  // Exactly 0 or fs / 2 selects the special probes in measuredGain; other values are measured with
  // a sine.
  double probeHz;
  double expected;
};

void PrintTo(const ResponseCase& c, std::ostream* os) { *os << c.what; }

class BiquadResponse : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(BiquadResponse, GainAtProbeFrequency) {
  const ResponseCase& c = GetParam();
  KRVBiquad filter(c.fs, c.type, c.corner, c.q, c.gainDb);
  // The tolerance is absolute up to a gain of 1 and relative above it, so a stop-band case
  // expecting 0 can still pass. For +8 dB, a gain of about 2.512, it is about 5e-4.
  EXPECT_NEAR(measuredGain(filter, c.probeHz), c.expected, 2e-4 * std::max(1.0, c.expected)) << c.what;
}

// At the corner a cookbook low-pass or high-pass has the magnitude of its quality
// factor; here that is the corrected factor, which shrinks toward Nyquist.
double correctedQ(double f, double fs, double k, double e, double q) { return (1 - std::pow(f / (fs * k), e)) * q; }

// Fields run type, rate, corner, quality factor, gain in dB, probe frequency, expected gain. The
// corrected factor matters near Nyquist: the 20 kHz high-pass expects about (1 - 0.3345) * 0.7 =
// 0.466 rather than 0.7.
INSTANTIATE_TEST_SUITE_P(
    Prototypes, BiquadResponse,
    ::testing::Values(ResponseCase{"low-pass DC", kBiquadLowPass, 48000, 1000, 0.7071, 0, 0.0, 1.0},
                      ResponseCase{"low-pass far stop band", kBiquadLowPass, 48000, 100, 0.7071, 0, 10000, 0.0},
                      ResponseCase{"low-pass at corner", kBiquadLowPass, 48000, 12000, 1.0, 0, 12000,
                                   correctedQ(12000, 48000, 0.50001, 8, 1.0)},
                      ResponseCase{"high-pass Nyquist", kBiquadHighPass, 48000, 1000, 0.7071, 0, 24000, 1.0},
                      ResponseCase{"high-pass DC", kBiquadHighPass, 48000, 1000, 0.7071, 0, 0.0, 0.0},
                      ResponseCase{"high-pass at corner", kBiquadHighPass, 48000, 20000, 0.7, 0, 20000,
                                   correctedQ(20000, 48000, 0.5001, 6, 0.7)},
                      ResponseCase{"low shelf boost DC", kBiquadLowShelf, 44100, 300, 0.7, 6, 0.0, dbToGain(6)},
                      ResponseCase{"low shelf cut DC", kBiquadLowShelf, 44100, 300, 0.7, -9, 0.0, dbToGain(-9)},
                      ResponseCase{"low shelf Nyquist", kBiquadLowShelf, 44100, 300, 0.7, 6, 22050, 1.0},
                      ResponseCase{"high shelf Nyquist", kBiquadHighShelf, 44100, 3000, 0.7, 6, 22050, dbToGain(6)},
                      ResponseCase{"high shelf DC", kBiquadHighShelf, 44100, 3000, 0.7, 6, 0.0, 1.0},
                      ResponseCase{"peak at centre", kBiquadPeak, 48000, 2000, 2.0, 8, 2000, dbToGain(8)},
                      ResponseCase{"peak cut at centre", kBiquadPeak, 48000, 2000, 2.0, -8, 2000, dbToGain(-8)},
                      ResponseCase{"peak far away", kBiquadPeak, 48000, 2000, 2.0, 8, 0.0, 1.0},
                      ResponseCase{"band-pass at centre", kBiquadBandPass, 48000, 2000, 2.0, 0, 2000, 1.0},
                      ResponseCase{"notch at centre", kBiquadNotch, 48000, 2000, 2.0, 0, 2000, 0.0},
                      ResponseCase{"all-pass", kBiquadAllPass, 48000, 2000, 0.7, 0, 5000, 1.0},
                      // The design corner is capped at 0.499 fs, so the low-pass stays a low-pass.
                      ResponseCase{"capped low-pass DC", kBiquadLowPass, 48000, 30000, 0.5, 0, 0.0, 1.0}),
    CaseNames());

TEST(BiquadDesign, CornerAboveLimitIsStoredLowered) {
  KRVBiquad filter(48000, kBiquadLowPass, 30000, 0.5, 0);
  EXPECT_DOUBLE_EQ(filter.frequency, 0.499 * 48000);
  // The limit at 96 kHz would be 47904 Hz, but the stored corner is already 23952 Hz and the
  // requested 30000 Hz is not remembered.
  filter.setSampleRate(96000);
  EXPECT_DOUBLE_EQ(filter.frequency, 0.499 * 48000) << "a higher rate must not raise it again";
}

TEST(BiquadDesign, ImplausibleRateCapsWithTheFallbackRateFirst) {
  struct Case {
    double rate;
    double expected;
  };
  // The 23000 Hz corner is below the 23952 Hz limit at construction, so only the rate change
  // lowers it: to 4990 Hz for a rate of 10000, and to 22005.9 Hz for 250000.
  for (const Case c : {Case{10000, 0.499 * 10000}, Case{250000, 0.499 * 44100}}) {
    KRVBiquad filter(48000, kBiquadHighPass, 23000, 0.5, 0);
    filter.setSampleRate(c.rate);
    EXPECT_DOUBLE_EQ(filter.sampleRate, c.rate);
    EXPECT_DOUBLE_EQ(filter.frequency, c.expected) << c.rate;
  }
}

TEST(BiquadDesign, CoefficientsAreNormalisedButA0IsKeptRaw) {
  KRVBiquad filter(44100, kBiquadLowPass, 1000, 0.7071, 0);
  const double w = 1000 * 6.283185307179586 / 44100;
  // The correction is only about 1.8e-11 here, yet leaving it out would exceed the few units in
  // the last place that EXPECT_DOUBLE_EQ allows.
  const double qc = (1 - std::pow(1000 / (44100 * 0.50001), 8.0)) * 0.7071;
  const double alpha = std::sin(w) / (2 * qc);
  EXPECT_DOUBLE_EQ(filter.a0, 1 + alpha);
  // The numerator is divided by 1 + alpha, while a0 still holds that divisor, about 1.1.
  EXPECT_DOUBLE_EQ(filter.b1, (1 - std::cos(w)) / (1 + alpha));
  EXPECT_DOUBLE_EQ(filter.denormalOffset, 1e-12);
  KRVBiquad highPass(44100, kBiquadHighPass, 1000, 0.7071, 0);
  EXPECT_DOUBLE_EQ(highPass.denormalOffset, 1e-25) << "only the low-pass design sets the offset";
}

TEST(BiquadRetune, CutoffIsStoredAsAskedButDesignedLimited) {
  KRVBiquad filter(48000, kBiquadLowPass, 1, 0.1, 0);
  KRVBiquad reference(48000, kBiquadLowPass, 1, 0.1, 0);

  // Exact equality works because both cutoffs must reach the design as the same number: 0 is
  // raised to 0.001, and below 40000 is lowered to 23952.
  filter.retuneLowPass(0.0);
  reference.retuneLowPass(0.001);
  EXPECT_EQ(filter.frequency, 0.0);
  EXPECT_EQ(filter.b0, reference.b0);
  EXPECT_EQ(filter.a1, reference.a1);

  filter.retuneLowPass(40000);
  reference.retuneLowPass(0.499 * 48000);
  EXPECT_EQ(filter.frequency, 40000);
  EXPECT_EQ(filter.b0, reference.b0);
  EXPECT_EQ(filter.a2, reference.a2);
  EXPECT_EQ(filter.type, kBiquadLowPass);
}

TEST(BiquadRetune, KeepsStateAndGivesUnityDcGain) {
  KRVBiquad filter(48000, kBiquadLowPass, 1, 0.1, 0);
  for (int i = 0; i < 10; ++i) filter.tick(0.5);
  const double y1 = filter.y1;
  // Retuning must change coefficients only. Clearing the history here would make the output jump
  // whenever the cutoff moves during a signal.
  filter.retuneLowPass(300);
  EXPECT_EQ(filter.y1, y1);
  double y = 0;
  for (int i = 0; i < 20000; ++i) y = filter.tick(0.5);
  EXPECT_NEAR(y, 0.5, 1e-9);
}

TEST(BiquadSteps, FourStepsCarryTheOffsetInTheFedBackOutput) {
  KRVBiquad four(48000, kBiquadLowPass, 50, 0.5, 0);
  KRVBiquad single(48000, kBiquadLowPass, 50, 0.5, 0);
  // Identical warm-up gives both filters the same non-zero history before their ways of stepping
  // differ.
  for (int i = 0; i < 5; ++i) {
    four.tick(0.3);
    single.tick(0.3);
  }
  const double y = four.tick4(0.8);
  double third = 0;
  for (int i = 0; i < 4; ++i) {
    const double s = single.tick(0.8);
    // After four steps y2 holds the output before last, which is the third one.
    if (i == 2) third = s;
  }
  EXPECT_NEAR(y, single.y0, 1e-10);
  EXPECT_EQ(four.y0, y);
  // The fed-back value includes the low-pass offset of 1e-12, while y0 and the returned value do
  // not. That is why the comparisons with single steps use a tolerance.
  EXPECT_EQ(four.y1, y + 1e-12);
  EXPECT_NEAR(four.y2, third, 1e-10);
  EXPECT_GT(four.y2, third) << "the third step keeps its offset";
  EXPECT_EQ(four.x0, 0.8);
  EXPECT_EQ(four.x1, 0.8);
  EXPECT_EQ(four.x2, 0.8);
}

// Doubles near 1e-25 lie about 1.1e-41 apart, so adding and subtracting 1e-25 rounds 1e-43 away
// but keeps 1e-30.
TEST(BiquadSteps, TinyResultsAreFlushedToZero) {
  KRVBiquad filter(48000, kBiquadHighPass, 100, 0.5, 0);
  // Anything below the resolution of 1e-25 vanishes; larger values survive.
  EXPECT_EQ(filter.tick(1e-43), 0.0);
  EXPECT_EQ(filter.y1, 0.0);
  EXPECT_NE(filter.tick(1e-30), 0.0);
}

TEST(BiquadSteps, OffAndUnknownTypesPassThroughAndKeepState) {
  for (const int type : {int(kBiquadOff), 11, -3}) {
    KRVBiquad filter(48000, KRVBiquadType(type), 1000, 0.7, 0);
    EXPECT_EQ(filter.a0, 1.0);
    // Non-zero history would show up in the output if a pass-through type used it, and in the
    // checks below if it were shifted.
    filter.x1 = 0.25;
    filter.y1 = 0.5;
    EXPECT_EQ(filter.tick(0.7), 0.7) << type;
    EXPECT_EQ(filter.tick4(-0.3), -0.3) << type;
    EXPECT_EQ(filter.x1, 0.25);
    EXPECT_EQ(filter.y1, 0.5);
  }
}

TEST(BiquadSteps, OnePoleTypesAreStableSmoothers) {
  for (const KRVBiquadType type : {kBiquadOnePole, kBiquadOnePoleAveraged}) {
    KRVBiquad filter(48000, type, 10, 0.7, 0);
    // This is about 0.9989 for 10 Hz at 48 kHz, so the first output must be small and the approach
    // to 1 gradual.
    EXPECT_DOUBLE_EQ(filter.a0, std::pow(0.005, 10.0 / 48000));
    if (type == kBiquadOnePoleAveraged) {
      EXPECT_DOUBLE_EQ(filter.a1, (filter.a0 + 1) * 0.5);
    }
    double y = 0;
    double first = filter.tick(1.0);
    for (int i = 0; i < 200000; ++i) y = filter.tick(1.0);
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, 0.01);
    EXPECT_NEAR(y, 1.0, 1e-9) << type;
  }
}

TEST(BiquadSteps, ClearStateKeepsCoefficients) {
  KRVBiquad filter(48000, kBiquadLowPass, 500, 0.7, 0);
  const double b0 = filter.b0;
  // Both kinds of step run first, so the input and output histories are filled before they are
  // cleared.
  filter.tick(1.0);
  filter.tick4(1.0);
  filter.clearState();
  EXPECT_EQ(filter.x0 + filter.x1 + filter.x2 + filter.y0 + filter.y1 + filter.y2, 0.0);
  EXPECT_EQ(filter.b0, b0);
}

}  // namespace

namespace {

// The steps skip the flush where it cannot change a bit; check that claim around
// the threshold, at powers of two (where the spacing halves) and far from it.
TEST(BiquadSteps, FlushShortcutIsExact) {
  std::vector<double> values = {0.0, -0.0, 1e-300, 1e-26, 1e-25, 1.5e-25, 1e-20, 1e-12, 0.5, 1.0, 3e5, 1e300};
  // 1e-25 drops below half the spacing of doubles at about 2^-30, so these exponents reach ten
  // either side of that point.
  for (int e = -40; e <= -20; ++e) {
    const double p = std::ldexp(1.0, e);
    for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1.0), p * 1.5}) values.push_back(v);
  }
  uint64_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    // A fixed seed and unsigned wrap-around give the same sequence on each run.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The top 53 bits form a fraction in [0, 1), then scaled by 2^-10 down to 2^-69 to cover both
    // sides of the threshold.
    values.push_back(std::ldexp(double(state >> 11) / double(1ull << 53), -int(state % 60) - 10));
  }
  for (const double v : values) {
    for (const double y : {v, -v}) {
      // The brackets and strict floating-point rules matter: a build allowed to reassociate could
      // reduce this to y.
      const double plain = (y + 1e-25) - 1e-25;
      const double shortcut = krvFlushTiny(y);
      // Comparing bytes tells 0.0 from -0.0, which == does not. For y = -0.0 the plain form yields
      // +0.0, and the shortcut must too.
      EXPECT_EQ(std::memcmp(&plain, &shortcut, sizeof plain), 0) << y;
    }
  }
}

}  // namespace
