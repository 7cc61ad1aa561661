// A sample that is not finite counts as silence, so it never reaches a filter.
#pragma once

#include <cmath>
#include <cstdint>

template <typename Sample>
inline double krvCleanSample(Sample x) {
  const double d = double(x);
  return std::isfinite(d) ? d : 0.0;
}

// out[i] = krvCleanSample(in[i]) for i < n.
template <typename Sample>
inline void krvCleanSamples(const Sample* in, double* out, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = krvCleanSample(in[i]);
}
