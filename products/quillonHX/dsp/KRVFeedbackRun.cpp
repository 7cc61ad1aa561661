#include "KRVFeedbackRun.h"

void krvFeedForward(const KRVBiquad& filter, const double* x, int32_t n, double* forward) {
  const double b0 = filter.b0, b1 = filter.b1, b2 = filter.b2;
  double x1 = filter.x1, x2 = filter.x2;
  for (int32_t i = 0; i < n; ++i) {
    forward[i] = (b0 * x[i] + b1 * x1) + b2 * x2;
    x2 = x1;
    x1 = x[i];
  }
}

void KRVFeedbackRun::storeTo(KRVBiquad& filter, const double* x, int32_t n) const {
  filter.x2 = n >= 2 ? x[n - 2] : filter.x1;
  filter.x1 = filter.x0 = x[n - 1];
  filter.y2 = y2;
  filter.y1 = filter.y0 = y1;
}
