// Gain curves and valve stage of the plain kernels. Curves keep the numbers
// of the mastering kernel's nine; the plain ratio steps use 1 and 3..8.
#pragma once

#include <cmath>
#include <cstdint>

namespace quillonCurves {

// Gain for the detector level E (the square root of the envelope).
template <int32_t Curve>
inline double ratioCurveGain(double e) {
  if constexpr (Curve == 1) {
    return 0.6 / (e * 0.4 + 1.0) + 0.4;
  } else if constexpr (Curve == 3) {
    return 0.8 / (e * 0.4 + 1.0) + 0.2;
  } else if constexpr (Curve == 4) {
    return ((std::atan(e * 1.2) * 0.92 / 1.2 + e * 0.08) * 0.3 + (e * 0.9 / (e * 0.35 + 1.0) + e * 0.1) * 0.7) / e;
  } else if constexpr (Curve == 5) {
    return ((std::atan(e * 1.2) * 0.95 / 1.2 + e * 0.05) * 0.65 + (e * 0.95 / (e * 0.35 + 1.0) + e * 0.05) * 0.35) / e;
  } else if constexpr (Curve == 6) {
    return (std::atan(e * 1.2) * 0.97 / 1.2 + e * 0.03) / e;
  } else if constexpr (Curve == 7) {
    return ((std::atan(e * 1.2) * 0.982 / 1.2 + e * 0.018) * 0.5 + (std::tanh(e) * 0.982 + e * 0.018) * 0.5) / e;
  } else if constexpr (Curve == 8) {
    return (std::tanh(e) * 0.99 + e * 0.01) / e;
  } else {
    return 1.0;
  }
}

// Unity gain for small signals when drive x output is 1.
inline double valveShape(double w, double drive, double output) {
  if (w >= 0.0) return std::atan(w * drive) * output;
  return (-std::tanh(-drive * w * 0.64)) * output / 0.64;
}

}  // namespace quillonCurves
