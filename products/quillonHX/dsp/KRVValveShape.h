// Valve saturation: arctangent for positive, hyperbolic tangent for negative
// samples; unity small-signal gain whenever drive x output = 1.
#pragma once

#include <cstdint>

#include "KRVLanes.h"
#include "KRVMath.h"

// T is double or a vector of doubles; NaN takes the negative branch.
template <typename T>
KRV_INLINE T valveShapePositive(T w, double drive, double output) {
  return krvAtan(w * drive) * output;
}

template <typename T>
KRV_INLINE T valveShapeNegative(T w, double drive, double output) {
  return (-krvTanh((-drive) * w * 0.64)) * output / 0.64;
}

// Lanes of one sign need only their branch; the choice would pick it anyway.
template <typename T>
KRV_INLINE T valveShape(T w, double drive, double output) {
  const auto up = w >= 0;
  if (krvmath::allLanes(up)) return valveShapePositive(w, drive, output);
  if (krvmath::noLane(up)) return valveShapeNegative(w, drive, output);
  return up ? valveShapePositive(w, drive, output) : valveShapeNegative(w, drive, output);
}

// valveShape on w[0 .. n-1], several values at a time; `w` holds n rounded up
// to a multiple of kKRVWidestLanes entries, finite past n.
void krvShapeValve(double* w, int32_t n, double drive, double output);
