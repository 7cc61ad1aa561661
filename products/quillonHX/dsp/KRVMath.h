// The engines' own transcendental functions. The C library picks its variant
// of sin, atan, tanh or pow by processor at run time, so its last bit differs
// from machine to machine; these use only +, -, x, / and bit operations in a fixed
// order (no fused multiply-add), so every x86-64 machine, compiler and build
// type gives the same bits. T is double or a vector of doubles (KRVLanes.h);
// each lane computes exactly what the scalar form does. Accuracy: within a few
// units in the last place of the correctly rounded result (the tests state the
// measured worst case).
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "KRVLanes.h"

namespace krvmath {

template <typename T>
using Bits = typename KRVLaneBits<T>::type;

template <typename T>
KRV_INLINE T splat(double v) {
  if constexpr (sizeof(T) == sizeof(double))
    return v;
  else
    return v - T{};  // keeps the sign of a zero
}

// The builtin rather than std::bit_cast: that is a function of its own, which
// an unoptimised build would call, outside the caller's AVX2 target.
template <typename T>
KRV_INLINE Bits<T> bitsOf(T x) {
  return __builtin_bit_cast(Bits<T>, x);
}

// Equal to the last bit, unlike ==, which takes -0 for 0.
KRV_INLINE bool sameBits(double a, double b) { return bitsOf(a) == bitsOf(b); }

template <typename T>
KRV_INLINE T fromBits(Bits<T> b) {
  return __builtin_bit_cast(T, b);
}

constexpr uint64_t kSignBit = 0x8000000000000000u;

template <typename T>
KRV_INLINE T magnitude(T x) {
  return fromBits<T>(bitsOf(x) & ~kSignBit);
}

// `m` (not negative) with the sign of `x`.
template <typename T>
KRV_INLINE T withSignOf(T m, T x) {
  return fromBits<T>(bitsOf(m) | (bitsOf(x) & kSignBit));
}

template <typename T, int N>
KRV_INLINE T horner(T z, const double (&c)[N]) {
  T p = splat<T>(c[0]);
#pragma GCC unroll 16
  for (int i = 1; i < N; ++i) p = p * z + c[i];
  return p;
}

// Adding this rounds a double of magnitude below 2^51 to an integer, which
// then sits in the low bits of the sum's pattern.
constexpr double kRoundMagic = 0x1.8p52;

// Polynomials near-minimax on their ranges (z = r^2 for the odd and even ones).
constexpr double kSin[] = {0x1.5e0b19f8b1451p-33,  -0x1.ae600b02b6262p-26, 0x1.71de37968a100p-19,
                           -0x1.a01a019e83aaep-13, 0x1.1111111110bb2p-7,   -0x1.5555555555555p-3};
constexpr double kCos[] = {-0x1.907da367a37cbp-37, 0x1.1eeb68e93b64cp-29,  -0x1.27e4fa17da09ep-22,
                           0x1.a01a019f4eb01p-16,  -0x1.6c16c16c16967p-10, 0x1.5555555555555p-5};
constexpr double kAtan[] = {-0x1.3a31b1c0fd3b7p-6, 0x1.4162c02b1dda3p-5, -0x1.a0999c632b6edp-5, 0x1.dfe6497e96323p-5,
                            -0x1.10fa77b1a6d57p-4, 0x1.3b1263064f6b9p-4, -0x1.745d0b28a7e37p-4, 0x1.c71c71853d7fap-4,
                            -0x1.2492492436201p-3, 0x1.999999999934cp-3, -0x1.5555555555555p-2};
constexpr double kTanh[] = {-0x1.59a834187ce22p-16, 0x1.64fd88e9900a4p-14,  -0x1.ec1091436eb2ap-13,
                            0x1.34c5a8a996cd4p-11,  -0x1.7d97cfd138c28p-10, 0x1.d6d339333f329p-9,
                            -0x1.226e32f00cf0cp-7,  0x1.664f487713373p-6,   -0x1.ba1ba1b9fec84p-5,
                            0x1.1111111111032p-3,   -0x1.5555555555555p-2};
constexpr double kExp[] = {0x1.1f72fc730b4ffp-29, 0x1.af4ddd84882fep-26, 0x1.27e4db67b4303p-22, 0x1.71de02375656cp-19,
                           0x1.a01a01a6d7808p-16, 0x1.a01a01abe62ddp-13, 0x1.6c16c16c162d6p-10, 0x1.11111111100dfp-7,
                           0x1.5555555555556p-5,  0x1.5555555555557p-3,  0x1.0000000000000p-1};

// pi/2 in three parts, the first two short enough that k times them is exact.
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kHalfPiHi = 0x1.921fb54400000p+0;
constexpr double kHalfPiMid = 0x1.0b4611a600000p-34;
constexpr double kHalfPiLo = 0x1.3198a2e037073p-69;
constexpr double kHalfPi = 0x1.921fb54442d18p+0, kHalfPiTail = 0x1.1a62633145c07p-54;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1, kQuarterPiTail = 0x1.1a62633145c07p-55;
constexpr double kTanEighthPi = 0x1.a827999fcef32p-2;        // tan(pi/8)
constexpr double kTanThreeEighthsPi = 0x1.3504f333f9de6p+1;  // tan(3 pi/8)
constexpr double kInvLn2 = 0x1.71547652b82fep+0;
constexpr double kLn2Hi = 0x1.62e42fefa3800p-1;
constexpr double kLn2Lo = 0x1.ef35793c76730p-45;

// One bit per lane of a comparison result (a bool for the scalar form).
template <typename M>
KRV_INLINE int laneBits(M m) {
  if constexpr (sizeof(M) == 1) {
    return m ? 1 : 0;
  } else {
    static_assert(sizeof(M) == 16 || sizeof(M) == 32 || sizeof(M) == 64);
    __m128d pairs[sizeof(M) / 16];
    std::memcpy(pairs, &m, sizeof m);
    int bits = 0;
    for (size_t i = 0; i < sizeof(M) / 16; ++i) bits |= _mm_movemask_pd(pairs[i]) << (2 * i);
    return bits;
  }
}

template <typename M>
KRV_INLINE bool allLanes(M m) {
  constexpr int kAll = sizeof(M) == 1 ? 1 : (1 << (sizeof(M) / 8)) - 1;
  return laneBits(m) == kAll;
}

template <typename M>
KRV_INLINE bool noLane(M m) {
  return laneBits(m) == 0;
}

// sin r and cos r for |r| <= pi/4.
template <typename T>
KRV_INLINE void sinCosNearZero(T r, T* sine, T* cosine) {
  const T z = r * r;
  // A zero keeps its sign, as the C library's sine does.
  *sine = z == 0.0 ? r : r + r * z * horner(z, kSin);
  *cosine = 1.0 + z * (z * horner(z, kCos) - 0.5);
}

// Below this no lane needs the reduction, which would leave it as it is.
constexpr double kNoReductionBelow = 0.78;

}  // namespace krvmath

// sin x and cos x together, for |x| up to about 1e5.
template <typename T>
KRV_INLINE void krvSinCos(T x, T* sine, T* cosine) {
  using namespace krvmath;
  if (allLanes(magnitude(x) < kNoReductionBelow)) return sinCosNearZero(x, sine, cosine);
  const T t = x * kTwoOverPi + kRoundMagic;
  const T k = t - kRoundMagic;
  const Bits<T> quadrant = bitsOf(t);
  const T r = ((x - k * kHalfPiHi) - k * kHalfPiMid) - k * kHalfPiLo;
  T s, c;
  sinCosNearZero(r, &s, &c);
  const auto odd = (quadrant & 1) != 0;
  const T sr = odd ? c : s;
  const T cr = odd ? s : c;
  // Quadrants 2 and 3 negate the sine, 1 and 2 the cosine.
  *sine = fromBits<T>(bitsOf(sr) ^ ((quadrant & 2) << 62));
  *cosine = fromBits<T>(bitsOf(cr) ^ (((quadrant + 1) & 2) << 62));
}

template <typename T>
KRV_INLINE T krvAtan(T x) {
  using namespace krvmath;
  const T a = magnitude(x);
  // atan a = base + atan t, with |t| <= tan(pi/8). Where no lane needs the
  // reduction, t = a and a zero base leave the same bits without it.
  if (noLane(a > kTanEighthPi)) {
    const T z = a * a;
    return withSignOf(a * z * horner(z, kAtan) + a, x);
  }
  const auto mid = a > kTanEighthPi;
  const auto high = a > kTanThreeEighthsPi;
  const T one = splat<T>(1.0), zero = splat<T>(0.0);
  const T numerator = high ? -one : (mid ? a - 1.0 : a);
  const T denominator = high ? a : (mid ? a + 1.0 : one);
  const T base = high ? splat<T>(kHalfPi) : (mid ? splat<T>(kQuarterPi) : zero);
  const T baseTail = high ? splat<T>(kHalfPiTail) : (mid ? splat<T>(kQuarterPiTail) : zero);
  const T t = numerator / denominator;
  const T z = t * t;
  return withSignOf(base + ((t * z * horner(z, kAtan) + baseTail) + t), x);
}

// e^y for -745 < y <= 0 (the only range the engines need).
template <typename T>
KRV_INLINE T krvExpOfNonPositive(T y) {
  using namespace krvmath;
  const T t = y * kInvLn2 + kRoundMagic;
  const T k = t - kRoundMagic;
  const T r = (y - k * kLn2Hi) - k * kLn2Lo;
  const T p = 1.0 + (r + r * r * horner(r, kExp));
  // 2^k from the integer in the low bits of t.
  return p * fromBits<T>((bitsOf(t) + 1023) << 52);
}

// tanh a for 0 <= a < kKRVTanhNearLimit, and for a at or past it; krvTanh
// picks one by |x|. Callers that sort their values by range may call a part
// alone: it gives the same bits.
constexpr double kKRVTanhNearLimit = 0.55;

template <typename T>
KRV_INLINE T krvTanhNear(T a) {
  const T z = a * a;
  return a + a * z * krvmath::horner(z, krvmath::kTanh);
}

template <typename T>
KRV_INLINE T krvTanhFar(T a) {
  // Past 20 the result rounds to 1; NaN stays NaN.
  const T capped = a > 20.0 ? krvmath::splat<T>(20.0) : a;
  const T e = krvExpOfNonPositive(-2.0 * capped);
  return (1.0 - e) / (1.0 + e);
}

template <typename T>
KRV_INLINE T krvTanh(T x) {
  using namespace krvmath;
  const T a = magnitude(x);
  const auto near = a < kKRVTanhNearLimit;
  // Lanes that agree need only their part; the choice below would pick it anyway.
  if (allLanes(near)) return withSignOf(krvTanhNear(a), x);
  if (noLane(near)) return withSignOf(krvTanhFar(a), x);
  return withSignOf(near ? krvTanhNear(a) : krvTanhFar(a), x);
}

// x^y for x >= 0 (a negative x gives NaN, whatever y), for the set-up work
// (parameter values, filter designs), not per sample: correctly rounded but
// where the exact power lies within about 2^-45 ulp of a rounding boundary.
double krvPow(double x, double y);
