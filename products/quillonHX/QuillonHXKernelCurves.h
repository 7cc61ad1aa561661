// Per-sample shaping functions of the mastering kernel.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int32_t kQuillonHXRatioSteps = 9;

// Ratio drive K per step; the kernel uses J = 1 / K as well.
constexpr double kQuillonHXRatioDrive[kQuillonHXRatioSteps] = {
    22.4, 22.4, 22.4, 5.6568 * 2.8, 8, 5.6568, 4, 2.82, 2.8};

// Which transcendental terms a curve needs: atan(E x 1.2) and tanh(E).
constexpr bool ratioCurveUsesAtan(int32_t step) { return step >= 4 && step <= 7; }
constexpr bool ratioCurveUsesTanh(int32_t step) { return step == 7 || step == 8; }

// Gain for the detector level E = sqrt(envelope), one curve per ratio step, from
// E and its precomputed terms A = atan(E x 1.2) and H = tanh(E). T is double or
// a vector of doubles.
template <int32_t Step, typename T>
inline T ratioCurveGainFrom(T E, T A, T H) {
  if constexpr (Step == 0) {
    return 0.45 / (E * 0.4 + 1) + 0.55;
  } else if constexpr (Step == 1) {
    return 0.6 / (E * 0.4 + 1) + 0.4;
  } else if constexpr (Step == 2) {
    return 0.715 / (E * 0.4 + 1) + 0.285;
  } else if constexpr (Step == 3) {
    return 0.8 / (E * 0.4 + 1) + 0.2;
  } else if constexpr (Step == 4) {
    return ((A * 0.92 / 1.2 + E * 0.08) * 0.3 + (E * 0.9 / (E * 0.35 + 1) + E * 0.1) * 0.7) / E;
  } else if constexpr (Step == 5) {
    return ((A * 0.95 / 1.2 + E * 0.05) * 0.65 + (E * 0.95 / (E * 0.35 + 1) + E * 0.05) * 0.35) / E;
  } else if constexpr (Step == 6) {
    return (A * 0.97 / 1.2 + E * 0.03) / E;
  } else if constexpr (Step == 7) {
    return ((A * 0.982 / 1.2 + E * 0.018) * 0.5 + (H * 0.982 + E * 0.018) * 0.5) / E;
  } else if constexpr (Step == 8) {
    return (H * 0.99 + E * 0.01) / E;
  } else {
    return E * 0 + 1.0;
  }
}

template <int32_t Step>
inline double ratioCurveGain(double E) {
  const double A = ratioCurveUsesAtan(Step) ? std::atan(E * 1.2) : 0.0;
  const double H = ratioCurveUsesTanh(Step) ? std::tanh(E) : 0.0;
  return ratioCurveGainFrom<Step>(E, A, H);
}

// Valve saturation: arctangent for positive, hyperbolic tangent for negative
// samples; unity small-signal gain whenever drive x output = 1.
inline double valveShapePositive(double w, double drive, double output) { return std::atan(w * drive) * output; }

inline double valveShapeNegative(double w, double drive, double output) {
  return (-std::tanh((-drive) * w * 0.64)) * output / 0.64;
}

inline double valveShape(double w, double drive, double output) {
  return w >= 0 ? valveShapePositive(w, drive, output) : valveShapeNegative(w, drive, output);
}

// Low-pass speed factor from the fast and slow envelopes: a rising level speeds
// the attack and release filters up when automatic timing is on. T is double or
// a vector of doubles; every lane computes what the scalar form does.
template <bool AutoTimes, typename T>
inline T programDependentCutoff(T fast, T slow) {
  if constexpr (AutoTimes) {
    const T floor = T{} + 1e-6;
    const T r = (fast < floor ? floor : fast) * 0.2 / (slow < floor ? floor : slow);
    return (r * 4 / (r + 1) + 0.1) * 0.7;
  } else {
    return T{} + 1.0 * 0.7;
  }
}
