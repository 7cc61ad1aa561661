// Valve saturation: arctangent for positive, hyperbolic tangent for negative
// samples; unity small-signal gain whenever drive x output = 1.
#pragma once

#include <cstdint>

#include "KRVMath.h"

inline double valveShapePositive(double w, double drive, double output) { return krvAtan(w * drive) * output; }

inline double valveShapeNegative(double w, double drive, double output) {
  return (-krvTanh((-drive) * w * 0.64)) * output / 0.64;
}

// NaN takes the negative branch.
inline double valveShape(double w, double drive, double output) {
  return w >= 0 ? valveShapePositive(w, drive, output) : valveShapeNegative(w, drive, output);
}

constexpr int32_t kKRVValveBatch = 128;

// The valve on n <= kKRVValveBatch values spaced `stride` apart. Positive and
// negative values are gathered first so each curve runs as a tight loop of one
// function, free of sign mispredictions.
inline void krvShapeValve(double* w, int32_t n, int32_t stride, double drive, double output) {
  int32_t positive[kKRVValveBatch], negative[kKRVValveBatch];
  int32_t positives = 0, negatives = 0;
  for (int32_t k = 0, i = 0; k < n; ++k, i += stride) {
    const bool up = w[i] >= 0;  // NaN takes the negative branch, as in valveShape
    positive[positives] = i;
    negative[negatives] = i;
    positives += up;
    negatives += !up;
  }
  for (int32_t k = 0; k < positives; ++k) w[positive[k]] = valveShapePositive(w[positive[k]], drive, output);
  for (int32_t k = 0; k < negatives; ++k) w[negative[k]] = valveShapeNegative(w[negative[k]], drive, output);
}
