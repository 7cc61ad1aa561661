/*
 * Shapes a block of samples in place, with the loop built once for each vector width and picked by
 * the current vector path.
 */
#include "KRVValveShape.h"

#include "KRVVectorPath.h"

namespace {

template <typename V>
KRV_INLINE void shapeWith(double* w, int32_t n, double drive, double output) {
  // The last vector may reach past n, and those entries are overwritten with shaped values too: n
  // = 6 with four lanes changes w[6] and w[7].
  for (int32_t i = 0; i < n; i += krvLanes<V>) krvStore(w + i, valveShape(krvLoad<V>(w + i), drive, output));
}

[[gnu::target("avx2")]] void shapeAvx2(double* w, int32_t n, double drive, double output) {
  shapeWith<KRVDouble4>(w, n, drive, output);
}

[[gnu::target("avx512f,avx512dq")]] void shapeAvx512(double* w, int32_t n, double drive, double output) {
  shapeWith<KRVDouble8>(w, n, drive, output);
}

}  // namespace

void krvShapeValve(double* w, int32_t n, double drive, double output) {
  switch (krvVectorPath()) {
    case KRVVectorPath::kAvx512:
      return shapeAvx512(w, n, drive, output);
    case KRVVectorPath::kAvx2:
      return shapeAvx2(w, n, drive, output);
    default:
      return shapeWith<KRVDouble2>(w, n, drive, output);
  }
}
