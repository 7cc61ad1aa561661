// A sample that is not finite counts as silence, so it never reaches a filter.
#pragma once

#include <cmath>

template <typename Sample>
inline double krvCleanSample(Sample x) {
  const double d = double(x);
  return std::isfinite(d) ? d : 0.0;
}
