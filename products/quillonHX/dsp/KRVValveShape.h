// Valve saturation: arctangent for positive, hyperbolic tangent for negative
// samples; unity small-signal gain whenever drive x output = 1.
#pragma once

#include <cmath>

inline double valveShapePositive(double w, double drive, double output) { return std::atan(w * drive) * output; }

inline double valveShapeNegative(double w, double drive, double output) {
  return (-std::tanh((-drive) * w * 0.64)) * output / 0.64;
}

// NaN takes the negative branch.
inline double valveShape(double w, double drive, double output) {
  return w >= 0 ? valveShapePositive(w, drive, output) : valveShapeNegative(w, drive, output);
}
