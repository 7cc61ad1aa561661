/*
 * Computes one value per pair of fast and slow entries and divides it by one or two times to give
 * cutoffs, in the widest lanes krvVectorPath selects.
 */
#include "KRVProgramDependentCutoff.h"

#include "KRVLanes.h"
#include "KRVVectorPath.h"

namespace {

template <typename V>
KRV_INLINE void cutoffsWith(const double* fast, const double* slow, int32_t n, double timeA, double* cutoffA,
                            double timeB, double* cutoffB) {
  // There is no scalar tail: n = 5 touches entries 0 to 5 with two lanes but 0 to 7 with four or
  // eight, so every array must hold n rounded up to kKRVWidestLanes.
  for (int32_t i = 0; i < n; i += krvLanes<V>) {
    const V g = programDependentCutoff<true>(krvLoad<V>(fast + i), krvLoad<V>(slow + i));
    krvStore(cutoffA + i, g / timeA);
    // A null cutoffB skips the second division, leaving timeB unused.
    if (cutoffB) krvStore(cutoffB + i, g / timeB);
  }
}

// Forced inlining compiles the shared loop for this function's target, keeping AVX2 instructions
// off the other paths.
[[gnu::target("avx2")]] void cutoffsAvx2(const double* fast, const double* slow, int32_t n, double timeA,
                                         double* cutoffA, double timeB, double* cutoffB) {
  cutoffsWith<KRVDouble4>(fast, slow, n, timeA, cutoffA, timeB, cutoffB);
}

[[gnu::target("avx512f,avx512dq")]] void cutoffsAvx512(const double* fast, const double* slow, int32_t n, double timeA,
                                                       double* cutoffA, double timeB, double* cutoffB) {
  cutoffsWith<KRVDouble8>(fast, slow, n, timeA, cutoffA, timeB, cutoffB);
}

}  // namespace

void krvProgramDependentCutoffs(const double* fast, const double* slow, int32_t n, double timeA, double* cutoffA,
                                double timeB, double* cutoffB) {
  switch (krvVectorPath()) {
    case KRVVectorPath::kAvx512:
      return cutoffsAvx512(fast, slow, n, timeA, cutoffA, timeB, cutoffB);
    case KRVVectorPath::kAvx2:
      return cutoffsAvx2(fast, slow, n, timeA, cutoffA, timeB, cutoffB);
    // Two lanes need only SSE2, which every x86-64 processor has.
    default:
      return cutoffsWith<KRVDouble2>(fast, slow, n, timeA, cutoffA, timeB, cutoffB);
  }
}
