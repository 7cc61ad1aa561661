// Two, four or eight doubles per operation for the kernels' paired work. Every lane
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
using KRVDouble8 = double __attribute__((vector_size(64)));
using KRVBits8 = uint64_t __attribute__((vector_size(64)));

// Forced inline, so that a helper called from a pass built for AVX2 is built
// for AVX2 there too.
#define KRV_INLINE [[gnu::always_inline]] inline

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
template <>
struct KRVLaneBits<KRVDouble8> {
  using type = KRVBits8;
};

template <typename V>
KRV_INLINE V krvLoad(const double* p) {
  V v;
  std::memcpy(&v, p, sizeof(v));
  return v;
}

template <typename V>
KRV_INLINE void krvStore(double* p, V v) {
  std::memcpy(p, &v, sizeof(v));
}

template <typename V>
constexpr int krvLanes = int(sizeof(V) / sizeof(double));

// The widest vector a pass takes: arrays its element-wise loops walk hold
// their count rounded up to a multiple of this.
constexpr int32_t kKRVWidestLanes = krvLanes<KRVDouble8>;

// A chunk's frame count rounded up to whole four-lane vectors, what the
// kernels' own element-wise loops cover; the entries past a short chunk hold
// finite leftovers.
constexpr int32_t krvFourLaneSpan(int32_t count) { return (count + 3) & ~3; }

inline KRVDouble2 krvLoad2(const double* p) { return krvLoad<KRVDouble2>(p); }
inline void krvStore2(double* p, KRVDouble2 v) { krvStore(p, v); }

// Correctly rounded, like std::sqrt, lane by lane.
KRV_INLINE KRVDouble2 krvSqrt2(KRVDouble2 v) { return KRVDouble2(_mm_sqrt_pd(__m128d(v))); }

template <typename V>
KRV_INLINE V krvSqrt(V v) {
  if constexpr (krvLanes<V> == 2) {
    return krvSqrt2(v);
  } else {
    V r;
    for (int i = 0; i < krvLanes<V>; i += 2) {
      const KRVDouble2 pair = krvSqrt2(KRVDouble2{v[i], v[i + 1]});
      r[i] = pair[0];
      r[i + 1] = pair[1];
    }
    return r;
  }
}
