/*
 * Turns a block of envelope values into gains in two choices: first the vector path, then the
 * curve. Both are settled before the loop starts, so the loop itself has no branch on either. The
 * level is the square root of the envelope, taken here and not by the caller.
 */
#include "KRVRatioCurves.h"

#include "KRVVectorPath.h"

namespace {

template <int32_t Curve, typename V>
KRV_INLINE void gainsOf(const double* envelope, double* gain, int32_t n) {
  // With curve 0 an envelope of 4 gives level 2 and gain 0.45 / 1.8 + 0.55 = 0.8. Curves 4 to 8
  // divide by the level, so an envelope of 0 gives NaN there, where curves 0 to 3 give 1.
  for (int32_t i = 0; i < n; i += krvLanes<V>)
    krvStore(gain + i, ratioCurveGain<Curve>(krvSqrt(krvLoad<V>(envelope + i))));
}

// A switch rather than a lambda: every curve's loop is inlined into, and built
// for, the caller.
template <typename V>
KRV_INLINE void gainsWith(int32_t curve, const double* envelope, double* gain, int32_t n) {
  switch (curve) {
    case 0:
      return gainsOf<0, V>(envelope, gain, n);
    case 1:
      return gainsOf<1, V>(envelope, gain, n);
    case 2:
      return gainsOf<2, V>(envelope, gain, n);
    case 3:
      return gainsOf<3, V>(envelope, gain, n);
    case 4:
      return gainsOf<4, V>(envelope, gain, n);
    case 5:
      return gainsOf<5, V>(envelope, gain, n);
    case 6:
      return gainsOf<6, V>(envelope, gain, n);
    case 7:
      return gainsOf<7, V>(envelope, gain, n);
    case 8:
      return gainsOf<8, V>(envelope, gain, n);
    default:
      return;
  }
}

[[gnu::target("avx2")]] void gainsAvx2(int32_t curve, const double* envelope, double* gain, int32_t n) {
  gainsWith<KRVDouble4>(curve, envelope, gain, n);
}

[[gnu::target("avx512f,avx512dq")]] void gainsAvx512(int32_t curve, const double* envelope, double* gain, int32_t n) {
  gainsWith<KRVDouble8>(curve, envelope, gain, n);
}

}  // namespace

void krvCurveGains(int32_t curve, const double* envelope, double* gain, int32_t n) {
  switch (krvVectorPath()) {
    case KRVVectorPath::kAvx512:
      return gainsAvx512(curve, envelope, gain, n);
    case KRVVectorPath::kAvx2:
      return gainsAvx2(curve, envelope, gain, n);
    default:
      return gainsWith<KRVDouble2>(curve, envelope, gain, n);
  }
}
