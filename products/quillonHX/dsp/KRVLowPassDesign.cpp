/*
 * Designs a batch of low-passes, two, four or eight cutoffs per pass as krvVectorPath selects, and
 * loads single designs into a filter. One template serves all widths, so the formula exists once,
 * in krvLowPassFor.
 */
#include "KRVLowPassDesign.h"

#include "KRVBiquad.h"
#include "KRVLanes.h"
#include "KRVVectorPath.h"

namespace {

// Entries past n up to a whole vector are designed too (from leftovers in the
// caller's chunk-sized arrays); nothing reads them.
template <typename V>
KRV_INLINE void designWith(const double* cutoff, int32_t n, double sampleRate, double q, KRVLowPassDesigns* out) {
  // With n = 5 and four lanes, two passes write eight entries. The batch size is a multiple of the
  // widest vector, so rounding up stays inside the arrays.
  for (int32_t i = 0; i < n; i += krvLanes<V>) {
    const KRVLowPassCoefficients<V> c = krvLowPassFor(krvLoad<V>(cutoff + i), sampleRate, q);
    krvStore(out->a0 + i, c.a0);
    krvStore(out->a1 + i, c.a1);
    krvStore(out->a2 + i, c.a2);
    krvStore(out->b0 + i, c.b0);
    krvStore(out->b1 + i, c.b1);
  }
}

// Only callable on a CPU with AVX2; the switch below is what guards it.
[[gnu::target("avx2")]] void designAvx2(const double* cutoff, int32_t n, double sampleRate, double q,
                                        KRVLowPassDesigns* out) {
  designWith<KRVDouble4>(cutoff, n, sampleRate, q, out);
}

[[gnu::target("avx512f,avx512dq")]] void designAvx512(const double* cutoff, int32_t n, double sampleRate, double q,
                                                      KRVLowPassDesigns* out) {
  designWith<KRVDouble8>(cutoff, n, sampleRate, q, out);
}

}  // namespace

void krvDesignLowPasses(const double* cutoff, int32_t n, double sampleRate, double q, KRVLowPassDesigns* out) {
  switch (krvVectorPath()) {
    case KRVVectorPath::kAvx512:
      return designAvx512(cutoff, n, sampleRate, q, out);
    case KRVVectorPath::kAvx2:
      return designAvx2(cutoff, n, sampleRate, q, out);
    default:
      return designWith<KRVDouble2>(cutoff, n, sampleRate, q, out);
  }
}

void KRVLowPassDesigns::applyTo(KRVBiquad& filter, int32_t i, double cutoff) const {
  // The cutoff is stored as given, even where the design limited it, and b0 also fills b2.
  filter.useLowPass(cutoff, {a0[i], a1[i], a2[i], b0[i], b1[i]});
}
