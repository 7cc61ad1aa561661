// The per-sample low-pass redesign of the kernels' time filters, for one
// cutoff (KRVBiquad::retuneLowPass) or for a chunk of them at once.
#pragma once

#include <cstdint>

#include "KRVMath.h"

class KRVBiquad;

// The coefficients of a retuned low-pass; b2 equals b0.
template <typename T>
struct KRVLowPassCoefficients {
  T a0, a1, a2, b0, b1;
};

// The design for `cutoff` at `sampleRate`, limited to 0.001 .. 0.499 x rate
// (NaN designs at the upper limit), without the Q correction. T is double or
// a vector of doubles; each lane computes what the scalar form does.
template <typename T>
KRV_INLINE KRVLowPassCoefficients<T> krvLowPassFor(T cutoff, double sampleRate, double q) {
  using krvmath::splat;
  const double cap = 0.499 * sampleRate;
  const T fc = cutoff < 0.001 ? splat<T>(0.001) : (cutoff < cap ? cutoff : splat<T>(cap));
  const T w = fc * 6.283185307179586 / sampleRate;
  T sw, cw;
  krvSinCos(w, &sw, &cw);
  const T alpha = sw / (2 * q);
  KRVLowPassCoefficients<T> c;
  c.a0 = 1 + alpha;
  const T n = 1 / c.a0;
  c.a2 = (1 - alpha) * n;
  c.a1 = -2 * cw * n;
  c.b1 = (1 - cw) * n;
  c.b0 = (1 - cw) * 0.5 * n;
  return c;
}

constexpr int32_t kKRVDesignBatch = 64;
static_assert(kKRVDesignBatch % kKRVWidestLanes == 0);

// One design per sample of a chunk, in the layout the serial envelope loop reads.
struct KRVLowPassDesigns {
  double a0[kKRVDesignBatch], a1[kKRVDesignBatch], a2[kKRVDesignBatch], b0[kKRVDesignBatch], b1[kKRVDesignBatch];

  // Design i in `filter`, as retuneLowPass(cutoff) would leave it.
  void applyTo(KRVBiquad& filter, int32_t i, double cutoff) const;
};

// Designs for cutoff[0 .. n-1], n <= kKRVDesignBatch, several at a time;
// `cutoff` holds kKRVDesignBatch entries.
void krvDesignLowPasses(const double* cutoff, int32_t n, double sampleRate, double q, KRVLowPassDesigns* out);
