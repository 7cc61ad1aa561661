// A rectangle from two corners in any order: left <= right, top <= bottom.
#pragma once

#include <algorithm>

#include "KRVRect.h"

inline KRVRect makeNormalizedRect(double x1, double y1, double x2, double y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

inline KRVRect makeNormalizedRect(const KRVRect& r) { return makeNormalizedRect(r.left, r.top, r.right, r.bottom); }
