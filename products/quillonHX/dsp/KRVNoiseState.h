// Three 32-bit shift-register generators giving a noise floor of about 1e-10.
#pragma once

#include <emmintrin.h>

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
// by its own amounts (the fourth lane stays zero); it gives the scalar
// sequence in any build, and is meant for code built for AVX2 (variable
// shifts). A pair of updates takes the state two steps at once: every
// generator is linear over bits, and its double step is three right shifts and
// two left shifts of the state, masked and combined, so the chain from pair to
// pair is five operations deep where two single updates are ten.
class KRVNoiseLanes {
 public:
  KRV_INLINE explicit KRVNoiseLanes(const KRVNoiseState& state) : s{state.s1, state.s2, state.s3, 0} {}

  KRV_INLINE double next() {
    s = once(s);
    return KRVNoiseState::sampleOf(s[0] ^ s[1] ^ s[2]);
  }

  KRV_INLINE KRVDouble2 nextPair() {
    const Words first = once(s);
    s = twice(s);
    // Both outputs at once: lanes (1 2 3 0) of each update side by side in
    // 64-bit halves, folded to the exclusive or of the three words.
    const __m128i a = __m128i(first), b = __m128i(s);
    const __m128i folded = _mm_xor_si128(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    const __m128i words = _mm_and_si128(_mm_xor_si128(folded, _mm_srli_epi64(folded, 32)), _mm_set1_epi64x(0xffffffff));
    // A word below 2^52 is exact as a double: 2^52 + word, less 2^52.
    const __m128d u =
        _mm_sub_pd(_mm_castsi128_pd(_mm_or_si128(words, _mm_set1_epi64x(0x4330000000000000))), _mm_set1_pd(0x1p52));
    return ((KRVDouble2(u) * 2.3283064365e-10) * 2 - 1) * 1e-10;
  }

  KRV_INLINE void storeTo(KRVNoiseState& state) const {
    state.s1 = s[0];
    state.s2 = s[1];
    state.s3 = s[2];
  }

 private:
  using Words = uint32_t __attribute__((vector_size(16)));

  KRV_INLINE static Words once(Words v) {
    const Words first{9, 2, 6, 0}, second{6, 7, 8, 0}, left{13, 20, 17, 0}, mask{0x1fff, 0xfffff, 0x1ffff, 0};
    return ((((v >> first) ^ v) >> second) & mask) ^ (v << left);
  }

  KRV_INLINE static Words twice(Words v) {
    const Words right1{21, 18, 28, 0}, right2{12, 16, 22, 0}, right3{2, 14, 16, 0}, left1{7, 11, 3, 0},
        left2{26, 13, 9, 0};
    const Words mask1{0x7f, 0x7ff, 0x7, 0}, mask2{0x7f, 0x1800, 0x1f8, 0}, mask3{0x3ffffff, 0x1fff, 0x1ff, 0},
        mask4{0x3ffff80, 0xffffffff, 0xffffffff, 0};
    return (((v >> right1) & mask1) ^ ((v >> right2) & mask2)) ^ (((v >> right3) & mask3) ^ (v << left2)) ^
           ((v << left1) & mask4);
  }

  Words s;
};
