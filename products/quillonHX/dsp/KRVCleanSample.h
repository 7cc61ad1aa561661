// A sample that is not finite counts as silence, so it never reaches a filter.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "KRVLanes.h"
#include "KRVMath.h"

template <typename Sample>
inline double krvCleanSample(Sample x) {
  const double d = double(x);
  return std::isfinite(d) ? d : 0.0;
}

// out[i] = krvCleanSample(in[i]) for i < n, two at a time.
template <typename Sample>
inline void krvCleanSamples(const Sample* in, double* out, int32_t n) {
  int32_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const KRVDouble2 x{double(in[i]), double(in[i + 1])};
    // NaN compares false too.
    krvStore2(out + i, krvmath::magnitude(x) < std::numeric_limits<double>::infinity() ? x : KRVDouble2{});
  }
  for (; i < n; ++i) out[i] = krvCleanSample(in[i]);
}
