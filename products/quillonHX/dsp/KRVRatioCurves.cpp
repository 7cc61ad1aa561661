#include "KRVRatioCurves.h"

#include "KRVStepDispatch.h"
#include "KRVVectorPath.h"

namespace {

template <typename V>
KRV_INLINE void gainsWith(int32_t curve, const double* envelope, double* gain, int32_t n) {
  withStep<9>(curve, [&]<int32_t Curve>() {
    for (int32_t i = 0; i < n; i += krvLanes<V>)
      krvStore(gain + i, ratioCurveGain<Curve>(krvSqrt(krvLoad<V>(envelope + i))));
  });
}

[[gnu::target("avx2")]] void gainsAvx2(int32_t curve, const double* envelope, double* gain, int32_t n) {
  gainsWith<KRVDouble4>(curve, envelope, gain, n);
}

}  // namespace

void krvCurveGains(int32_t curve, const double* envelope, double* gain, int32_t n) {
  if (krvVectorPath() == KRVVectorPath::kAvx2)
    gainsAvx2(curve, envelope, gain, n);
  else
    gainsWith<KRVDouble2>(curve, envelope, gain, n);
}
