// Point-in-rectangle tests as the self-drawn controls use them: every edge
// counts as inside. Rectangles in any order are made with makeNormalizedRect.
#pragma once

#include "KRVNormalizedRect.h"
#include "KRVPoint.h"
#include "KRVRect.h"

inline bool krvContains(const KRVRect& r, const KRVPoint& p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}
