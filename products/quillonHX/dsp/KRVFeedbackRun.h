// A second-order filter stepped through a run of inputs that is known in
// advance, in two parts: the feed-forward sums, element-wise before the run,
// and the feedback, the only serial part, which keeps four values in
// registers. Together they give KRVBiquad::tickSecondOrder's bits for every
// input, and a loop with its own long chain can carry the feedback beside it.
#pragma once

#include <cstdint>

#include "KRVBiquad.h"

// forward[i] = (b0 x[i] + b1 x[i-1]) + b2 x[i-2], with x[-1] and x[-2] from
// the filter's history.
void krvFeedForward(const KRVBiquad& filter, const double* x, int32_t n, double* forward);

class KRVFeedbackRun {
 public:
  explicit KRVFeedbackRun(const KRVBiquad& filter) : a1(filter.a1), a2(filter.a2), y1(filter.y1), y2(filter.y2) {}

  // One step, given the feed-forward sum of its input.
  KRV_INLINE double step(double forward) {
    const double y = krvFlushTiny(forward - a1 * y1 - a2 * y2);
    y2 = y1;
    y1 = y;
    return y;
  }
  double output() const { return y1; }

  // The filter as n >= 1 steps on x[0 .. n-1] leave it.
  void storeTo(KRVBiquad& filter, const double* x, int32_t n) const;

 private:
  double a1, a2, y1, y2;
};

// The filter stepped through x[0 .. n-1], n >= 1, given their feed-forward
// sums; returns its last output.
double krvFeedbackThrough(KRVBiquad& filter, const double* forward, const double* x, int32_t n);
