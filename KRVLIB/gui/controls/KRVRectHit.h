// Point-in-rectangle tests as the self-drawn controls use them: every edge
// counts as inside.
#pragma once

#include <algorithm>

#include "KRVPoint.h"
#include "KRVRect.h"

inline bool krvContains(const KRVRect& r, const KRVPoint& p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The same rectangle with left <= right and top <= bottom.
inline KRVRect krvOrdered(const KRVRect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}
