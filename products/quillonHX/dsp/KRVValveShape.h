// Valve saturation: arctangent for positive, hyperbolic tangent for negative
// samples; unity small-signal gain whenever drive x output = 1.
#pragma once

#include <cstdint>

#include "KRVLanes.h"
#include "KRVMath.h"

// T is double or a vector of doubles; NaN takes the negative branch.
template <typename T>
KRV_INLINE T valveShape(T w, double drive, double output) {
  const T positive = krvAtan(w * drive) * output;
  const T negative = (-krvTanh((-drive) * w * 0.64)) * output / 0.64;
  return w >= 0 ? positive : negative;
}

// valveShape on w[0 .. n-1], several values at a time; `w` holds n rounded up
// to a multiple of four entries, finite past n.
void krvShapeValve(double* w, int32_t n, double drive, double output);
