// Second-order IIR section (direct form I) with its own design routine; the
// one filter object of both engines. All arithmetic in double precision.
#pragma once

#include <cmath>
#include <cstdint>

#include "KRVLowPassDesign.h"

enum KRVBiquadType : int32_t {
  kBiquadOff = 0,
  kBiquadHighPass = 1,
  kBiquadOnePole = 2,
  kBiquadLowShelf = 3,
  kBiquadPeak = 4,
  kBiquadBandPass = 5,
  kBiquadNotch = 6,
  kBiquadHighShelf = 7,
  kBiquadLowPass = 8,
  kBiquadOnePoleAveraged = 9,
  kBiquadAllPass = 10,
};

class KRVBiquad {
 public:
  KRVBiquad(double sampleRate, KRVBiquadType type, double frequency, double q, double gainDb);

  // Designs for `rate`, first lowering the corner below 0.499 of a plausible rate.
  void setSampleRate(double rate);
  void computeCoefficients();
  // Per-sample low-pass redesign: keeps the requested cutoff, designs with it limited.
  void retuneLowPass(double cutoff);
  // The same with the design for `cutoff` already made.
  void useLowPass(double cutoff, const KRVLowPassCoefficients<double>& design);
  void clearState();
  void copyStateFrom(const KRVBiquad& other);

  double tick(double x);
  // Four steps with the same input; used while a detector envelope rises.
  double tick4(double x);
  // The same steps without the type test, for callers whose filter is a
  // second-order design (high-pass, low-pass, ...) for its whole life.
  double tickSecondOrder(double x);
  double tick4SecondOrder(double x);

  double sampleRate;
  KRVBiquadType type;
  double frequency;
  double q;
  double gainDb;
  double denormalOffset = 1e-25;
  double a0 = 1.0;
  double a1 = 1.0, a2 = 1.0, b0 = 1.0, b1 = 1.0, b2 = 1.0;
  double x0 = 0.0, x1 = 0.0, x2 = 0.0;
  double y0 = 0.0, y1 = 0.0, y2 = 0.0;

 private:
  // The general second-order step would be unstable with the placeholder
  // coefficients of the one-pole, off and unknown types.
  bool isSecondOrder() const {
    constexpr uint32_t kSecondOrderTypes = (1u << kBiquadHighPass) | (1u << kBiquadLowShelf) | (1u << kBiquadPeak) |
                                           (1u << kBiquadBandPass) | (1u << kBiquadNotch) | (1u << kBiquadHighShelf) |
                                           (1u << kBiquadLowPass) | (1u << kBiquadAllPass);
    return uint32_t(type) < 32u && ((kSecondOrderTypes >> uint32_t(type)) & 1u) != 0;
  }
  double stepOther(double x);
};

// (y + 1e-25) - 1e-25 flushes results too small to survive the addition. For
// |y| >= 2^-28 both operations are exact no-ops, so skipping them there keeps
// them off the feedback path without changing a bit.
inline double krvFlushTiny(double y) {
  if (std::fabs(y) >= 0x1p-28) [[likely]]
    return y;
  return (y + 1e-25) - 1e-25;
}

inline void KRVBiquad::retuneLowPass(double cutoff) { useLowPass(cutoff, krvLowPassFor(cutoff, sampleRate, q)); }

inline void KRVBiquad::useLowPass(double cutoff, const KRVLowPassCoefficients<double>& design) {
  frequency = cutoff;
  a0 = design.a0;
  a1 = design.a1;
  a2 = design.a2;
  b0 = b2 = design.b0;
  b1 = design.b1;
}

inline void KRVBiquad::copyStateFrom(const KRVBiquad& other) {
  x0 = other.x0;
  x1 = other.x1;
  x2 = other.x2;
  y0 = other.y0;
  y1 = other.y1;
  y2 = other.y2;
}

inline double KRVBiquad::tick(double x) {
  if (!isSecondOrder()) [[unlikely]]
    return stepOther(x);
  return tickSecondOrder(x);
}

inline double KRVBiquad::tick4(double x) {
  if (!isSecondOrder()) [[unlikely]]
    return stepOther(x);
  return tick4SecondOrder(x);
}

[[gnu::always_inline]] inline double KRVBiquad::tickSecondOrder(double x) {
  const double y = krvFlushTiny(((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2);
  x0 = x;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y0 = y;
  y1 = y;
  return y;
}

[[gnu::always_inline]] inline double KRVBiquad::tick4SecondOrder(double x) {
  const double o = denormalOffset;
  const double s1 = krvFlushTiny(((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2) + o;
  const double s2 = krvFlushTiny(((b0 * x + b1 * x) + b2 * x1) - a1 * s1 - a2 * y1) + o;
  const double s3 = krvFlushTiny(((b0 * x + b1 * x) + b2 * x) - a1 * s2 - a2 * s1) + o;
  const double s4 = krvFlushTiny(((b0 * x + b1 * x) + b2 * x) - a1 * s3 - a2 * s2);
  x0 = x;
  x1 = x;
  x2 = x;
  y2 = s3;
  y0 = s4;
  y1 = s4 + o;
  return s4;
}

// One-pole smoothers: y follows x with pole a0 (the averaged kind smooths the mean
// of the last two inputs); off and unknown types pass the input through.
inline double KRVBiquad::stepOther(double x) {
  if (type != kBiquadOnePole && type != kBiquadOnePoleAveraged) return x;
  const double in = type == kBiquadOnePoleAveraged ? (x + x1) * 0.5 : x;
  double y = in + a0 * (y1 - in);
  y = (y + 1e-25) - 1e-25;
  x0 = x;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y0 = y;
  y1 = y;
  return y;
}
