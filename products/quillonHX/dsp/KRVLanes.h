// Two doubles per operation for the kernels' paired work. Every lane performs
// the same IEEE operations as the scalar code would, so results are bit-identical.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

using KRVDouble2 = double __attribute__((vector_size(16)));
using KRVMask2 = int64_t __attribute__((vector_size(16)));

inline KRVDouble2 krvLoad2(const double* p) {
  KRVDouble2 v;
  std::memcpy(&v, p, sizeof(v));
  return v;
}

inline void krvStore2(double* p, KRVDouble2 v) { std::memcpy(p, &v, sizeof(v)); }

// Correctly rounded, like std::sqrt, lane by lane.
inline KRVDouble2 krvSqrt2(KRVDouble2 v) { return KRVDouble2(_mm_sqrt_pd(__m128d(v))); }
