// Second-order IIR section (direct form I) with its own design routine; the
// one filter object of both engines. All arithmetic in double precision.
#pragma once

#include <cstdint>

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
  void clearState();
  void copyStateFrom(const KRVBiquad& other);

  double tick(double x);
  // Four steps with the same input; used while a detector envelope rises.
  double tick4(double x);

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
    constexpr uint32_t kSecondOrderTypes = (1u << kBiquadHighPass) | (1u << kBiquadLowShelf) |
                                           (1u << kBiquadPeak) | (1u << kBiquadBandPass) |
                                           (1u << kBiquadNotch) | (1u << kBiquadHighShelf) |
                                           (1u << kBiquadLowPass) | (1u << kBiquadAllPass);
    return uint32_t(type) < 32u && ((kSecondOrderTypes >> uint32_t(type)) & 1u) != 0;
  }
  double stepOther(double x);
};

inline double KRVBiquad::tick(double x) {
  if (!isSecondOrder()) [[unlikely]]
    return stepOther(x);
  double y = ((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2;
  y = (y + 1e-25) - 1e-25;
  x0 = x;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y0 = y;
  y1 = y;
  return y;
}

inline double KRVBiquad::tick4(double x) {
  if (!isSecondOrder()) [[unlikely]]
    return stepOther(x);
  constexpr double c = 1e-25;
  const double o = denormalOffset;
  double s1 = ((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2;
  s1 = ((s1 + c) - c) + o;
  double s2 = ((b0 * x + b1 * x) + b2 * x1) - a1 * s1 - a2 * y1;
  s2 = ((s2 + c) - c) + o;
  double s3 = ((b0 * x + b1 * x) + b2 * x) - a1 * s2 - a2 * s1;
  s3 = ((s3 + c) - c) + o;
  double s4 = ((b0 * x + b1 * x) + b2 * x) - a1 * s3 - a2 * s2;
  s4 = (s4 + c) - c;
  x0 = x;
  x1 = x;
  x2 = x;
  y2 = s3;
  y0 = s4;
  y1 = s4 + o;
  return s4;
}
