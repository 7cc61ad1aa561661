/*
 * Splits a filter run into sums over the inputs and a serial feedback pass. The sums must be made
 * before storeTo replaces the history they start from.
 */
#include "KRVFeedbackRun.h"

#include "KRVLanes.h"

void krvFeedForward(const KRVBiquad& filter, const double* x, int32_t n, double* forward) {
  const double b0 = filter.b0, b1 = filter.b1, b2 = filter.b2;
  int32_t i = 0;
  // The first two need the history; after them every input is in x.
  for (double x1 = filter.x1, x2 = filter.x2; i < n && i < 2; ++i) {
    forward[i] = (b0 * x[i] + b1 * x1) + b2 * x2;
    x2 = x1;
    x1 = x[i];
  }
  // Reads x[i-1] and x[i-2] again, so forward must not overlap x. With n = 5 this covers 2 and 3.
  for (; i + 2 <= n; i += 2)
    krvStore2(forward + i, (b0 * krvLoad2(x + i) + b1 * krvLoad2(x + i - 1)) + b2 * krvLoad2(x + i - 2));
  for (; i < n; ++i) forward[i] = (b0 * x[i] + b1 * x[i - 1]) + b2 * x[i - 2];
}

void KRVFeedbackRun::storeTo(KRVBiquad& filter, const double* x, int32_t n) const {
  // Must precede the write to x1: a single step moves the old x1 here.
  filter.x2 = n >= 2 ? x[n - 2] : filter.x1;
  filter.x1 = filter.x0 = x[n - 1];
  filter.y2 = y2;
  filter.y1 = filter.y0 = y1;
}

double krvFeedbackThrough(KRVBiquad& filter, const double* forward, const double* x, int32_t n) {
  KRVFeedbackRun run(filter);
  for (int32_t i = 0; i < n; ++i) run.step(forward[i]);
  run.storeTo(filter, x, n);
  return run.output();
}
