// Value arithmetic that stays defined whatever a value holds.
#pragma once

#include <cmath>
#include <cstdint>

// A value limited to 0..1; NaN is left as it is for the caller to refuse.
inline double krvClampUnit(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// The integer part (toward zero), saturated to the 32-bit range; NaN gives 0.
inline int32_t krvTruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return int32_t(v);
}
