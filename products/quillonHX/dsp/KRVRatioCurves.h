// The compressor's gain curves, numbered 0..8; each edition picks its own.
#pragma once

#include <cstdint>

#include "KRVMath.h"

// Which transcendental terms a curve needs: atan(E x 1.2) and tanh(E).
constexpr bool ratioCurveUsesAtan(int32_t curve) { return curve >= 4 && curve <= 7; }
constexpr bool ratioCurveUsesTanh(int32_t curve) { return curve == 7 || curve == 8; }

// Gain for the detector level E = sqrt(envelope), from E and its precomputed
// terms A = atan(E x 1.2) and H = tanh(E). T is double or a vector of doubles.
template <int32_t Curve, typename T>
KRV_INLINE constexpr T ratioCurveGainFrom(T E, T A, T H) {
  if constexpr (Curve == 0) {
    return 0.45 / (E * 0.4 + 1) + 0.55;
  } else if constexpr (Curve == 1) {
    return 0.6 / (E * 0.4 + 1) + 0.4;
  } else if constexpr (Curve == 2) {
    return 0.715 / (E * 0.4 + 1) + 0.285;
  } else if constexpr (Curve == 3) {
    return 0.8 / (E * 0.4 + 1) + 0.2;
  } else if constexpr (Curve == 4) {
    return ((A * 0.92 / 1.2 + E * 0.08) * 0.3 + (E * 0.9 / (E * 0.35 + 1) + E * 0.1) * 0.7) / E;
  } else if constexpr (Curve == 5) {
    return ((A * 0.95 / 1.2 + E * 0.05) * 0.65 + (E * 0.95 / (E * 0.35 + 1) + E * 0.05) * 0.35) / E;
  } else if constexpr (Curve == 6) {
    return (A * 0.97 / 1.2 + E * 0.03) / E;
  } else if constexpr (Curve == 7) {
    return ((A * 0.982 / 1.2 + E * 0.018) * 0.5 + (H * 0.982 + E * 0.018) * 0.5) / E;
  } else if constexpr (Curve == 8) {
    return (H * 0.99 + E * 0.01) / E;
  } else {
    return E * 0 + 1.0;
  }
}

// The gain at E; T is double or a vector of doubles.
template <int32_t Curve, typename T>
KRV_INLINE T ratioCurveGain(T E) {
  T A{}, H{};
  if constexpr (ratioCurveUsesAtan(Curve)) A = krvAtan(E * 1.2);
  if constexpr (ratioCurveUsesTanh(Curve)) H = krvTanh(E);
  return ratioCurveGainFrom<Curve>(E, A, H);
}

// gain[i] = the curve's gain at sqrt(envelope[i]) for i < n, several at a
// time; both arrays hold n rounded up to a multiple of kKRVWidestLanes entries. A curve
// outside 0..8 writes nothing.
void krvCurveGains(int32_t curve, const double* envelope, double* gain, int32_t n);
