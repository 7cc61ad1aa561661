// Two (or four) doubles per operation for the kernels' paired work. Every lane
// performs the same IEEE operations as the scalar code would, so results are
// bit-identical whatever the width.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

using KRVDouble2 = double __attribute__((vector_size(16)));
using KRVMask2 = int64_t __attribute__((vector_size(16)));
using KRVBits2 = uint64_t __attribute__((vector_size(16)));
using KRVDouble4 = double __attribute__((vector_size(32)));
using KRVBits4 = uint64_t __attribute__((vector_size(32)));

// The unsigned integer lanes of a double type, for work on the bit patterns.
template <typename T>
struct KRVLaneBits;
template <>
struct KRVLaneBits<double> {
  using type = uint64_t;
};
template <>
struct KRVLaneBits<KRVDouble2> {
  using type = KRVBits2;
};
template <>
struct KRVLaneBits<KRVDouble4> {
  using type = KRVBits4;
};

inline KRVDouble2 krvLoad2(const double* p) {
  KRVDouble2 v;
  std::memcpy(&v, p, sizeof(v));
  return v;
}

inline void krvStore2(double* p, KRVDouble2 v) { std::memcpy(p, &v, sizeof(v)); }

// Correctly rounded, like std::sqrt, lane by lane.
inline KRVDouble2 krvSqrt2(KRVDouble2 v) { return KRVDouble2(_mm_sqrt_pd(__m128d(v))); }
