// Two second-order filters stepped together, one per lane: the side-chain pair
// (same design, two inputs) or the fast and slow envelopes (two designs, one input).
#pragma once

#include "KRVBiquad.h"
#include "KRVLanes.h"
#include "KRVMath.h"

class KRVBiquadPair {
 public:
  KRVBiquadPair(const KRVBiquad& first, const KRVBiquad& second)
      : a1{first.a1, second.a1},
        a2{first.a2, second.a2},
        b0{first.b0, second.b0},
        b1{first.b1, second.b1},
        b2{first.b2, second.b2},
        x0{first.x0, second.x0},
        x1{first.x1, second.x1},
        x2{first.x2, second.x2},
        y0{first.y0, second.y0},
        y1{first.y1, second.y1},
        y2{first.y2, second.y2} {}

  // KRVBiquad::tick for both lanes. As in krvFlushTiny, the flush is skipped
  // where it cannot change a bit, so that it stays off the feedback path.
  KRVDouble2 tick(KRVDouble2 x) {
    KRVDouble2 y = ((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2;
    if (!krvmath::allLanes(krvmath::magnitude(y) >= 0x1p-28)) [[unlikely]]
      y = (y + 1e-25) - 1e-25;
    x0 = x;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y0 = y;
    y1 = y;
    return y;
  }

  void storeState(KRVBiquad& first, KRVBiquad& second) const {
    storeLane(0, first);
    storeLane(1, second);
  }

 private:
  void storeLane(int lane, KRVBiquad& filter) const {
    filter.x0 = x0[lane];
    filter.x1 = x1[lane];
    filter.x2 = x2[lane];
    filter.y0 = y0[lane];
    filter.y1 = y1[lane];
    filter.y2 = y2[lane];
  }

  KRVDouble2 a1, a2, b0, b1, b2;
  KRVDouble2 x0, x1, x2, y0, y1, y2;
};
