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
    return samplesOf(first, advance());
  }

  uint32_t advance() {
    s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1fffu) ^ (s1 << 13);
    s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xfffffu) ^ (s2 << 20);
    s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1ffffu) ^ (s3 << 17);
    return s1 ^ s2 ^ s3;
  }
  static double sampleOf(uint32_t u) { return ((double(u) * 2.3283064365e-10) * 2 - 1) * 1e-10; }
  // sampleOf for two words: a word is exact as a double, so the arithmetic is the same.
  KRV_INLINE static KRVDouble2 samplesOf(uint32_t first, uint32_t second) {
    const KRVDouble2 u{double(first), double(second)};
    return ((u * 2.3283064365e-10) * 2 - 1) * 1e-10;
  }
  void storeTo(KRVNoiseState& state) const { state = *this; }
};

// The same generators side by side in the lanes of one vector, each shifted
// by its own amounts (the fourth lane stays zero). Built for AVX2, one update
// is six vector operations where the scalar form takes about twenty; it gives
// the scalar sequence in any build.
class KRVNoiseLanes {
 public:
  KRV_INLINE explicit KRVNoiseLanes(const KRVNoiseState& state) : s{state.s1, state.s2, state.s3, 0} {}

  KRV_INLINE uint32_t advance() {
    const Words first{9, 2, 6, 0}, second{6, 7, 8, 0}, left{13, 20, 17, 0}, mask{0x1fff, 0xfffff, 0x1ffff, 0};
    s = ((((s >> first) ^ s) >> second) & mask) ^ (s << left);
    return s[0] ^ s[1] ^ s[2];
  }

  KRV_INLINE KRVDouble2 nextPair() {
    const uint32_t first = advance();
    return KRVNoiseState::samplesOf(first, advance());
  }

  KRV_INLINE void storeTo(KRVNoiseState& state) const {
    state.s1 = s[0];
    state.s2 = s[1];
    state.s3 = s[2];
  }

 private:
  using Words = uint32_t __attribute__((vector_size(16)));
  Words s;
};
