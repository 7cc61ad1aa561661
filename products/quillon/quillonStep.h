// Step index of a normalised control value, as the plain edition computes it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// trunc(x) as an int32, saturated: a NaN gives INT32_MIN so that it falls
// outside every step table instead of converting with undefined behaviour.
inline int32_t quillonStep(double x) {
  if (std::isnan(x)) return std::numeric_limits<int32_t>::min();
  if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return int32_t(x);
}
