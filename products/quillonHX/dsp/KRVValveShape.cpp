#include "KRVValveShape.h"

#include "KRVVectorPath.h"

namespace {

template <typename V>
KRV_INLINE void shapeWith(double* w, int32_t n, double drive, double output) {
  for (int32_t i = 0; i < n; i += krvLanes<V>) krvStore(w + i, valveShape(krvLoad<V>(w + i), drive, output));
}

[[gnu::target("avx2")]] void shapeAvx2(double* w, int32_t n, double drive, double output) {
  shapeWith<KRVDouble4>(w, n, drive, output);
}

}  // namespace

void krvShapeValve(double* w, int32_t n, double drive, double output) {
  if (krvVectorPath() == KRVVectorPath::kAvx2)
    shapeAvx2(w, n, drive, output);
  else
    shapeWith<KRVDouble2>(w, n, drive, output);
}

void krvShapeValvePairs(double* w, int32_t n, double drive, double output) {
  constexpr int32_t kMost = 64;
  double channel[2][kMost];
  for (int32_t start = 0; start < n; start += kMost) {
    const int32_t count = n - start < kMost ? n - start : kMost;
    const int32_t span = (count + 3) & ~3;
    double* const frames = w + 2 * start;
    for (int32_t i = 0; i < span; ++i) {
      channel[0][i] = frames[2 * i];
      channel[1][i] = frames[2 * i + 1];
    }
    krvShapeValve(channel[0], count, drive, output);
    krvShapeValve(channel[1], count, drive, output);
    for (int32_t i = 0; i < count; ++i) {
      frames[2 * i] = channel[0][i];
      frames[2 * i + 1] = channel[1][i];
    }
  }
}
