// Three 32-bit shift-register generators giving a noise floor of about 1e-10.
#pragma once

#include <cstdint>

#include "KRVLanes.h"

struct KRVNoiseState {
  uint32_t s1 = 592;
  uint32_t s2 = 153768;
  uint32_t s3 = 1526;

  // One update; returns its noise sample.
  double next() { return sampleOf(advance()); }

  // Two updates, as two calls of next() give them: the first in lane 0. The
  // kernels step a copy inside their serial filter loops, where the chain of
  // updates runs beside the filters' chains instead of after them.
  KRV_INLINE KRVDouble2 nextPair() {
    const uint32_t first = advance();
    const uint32_t second = advance();
    // A word is exact as a double, so the arithmetic after it is that of sampleOf.
    const KRVDouble2 u{double(first), double(second)};
    return ((u * 2.3283064365e-10) * 2 - 1) * 1e-10;
  }

  uint32_t advance() {
    s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1fffu) ^ (s1 << 13);
    s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xfffffu) ^ (s2 << 20);
    s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1ffffu) ^ (s3 << 17);
    return s1 ^ s2 ^ s3;
  }
  static double sampleOf(uint32_t u) { return ((double(u) * 2.3283064365e-10) * 2 - 1) * 1e-10; }
};
