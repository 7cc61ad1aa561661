// Step index of a control value: trunc(x) as an int32, saturated. NaN gives -1,
// a step no table holds, instead of converting with undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t krvTruncStep(double x) {
  if (!(x == x)) return -1;
  if (x >= 2147483647.0) return INT32_MAX;
  if (x <= -2147483648.0) return INT32_MIN;
  return int32_t(std::trunc(x));
}
