#include "KRVNoiseState.h"

#include <immintrin.h>

#include <cstring>

#include "KRVLanes.h"
#include "KRVVectorPath.h"

namespace {

// The words to samples, two at a time: a word is exact as a double, so the
// arithmetic after it is that of sampleOf.
void samplesOf(const uint32_t* words, double* out, int32_t n) {
  for (int32_t i = 0; i < n; i += 2) {
    const KRVDouble2 u{double(words[i]), double(words[i + 1])};
    krvStore2(out + i, ((u * 2.3283064365e-10) * 2 - 1) * 1e-10);
  }
}

// The three generators side by side in the lanes of one register, each
// shifted by its own amounts; the fourth lane stays zero.
[[gnu::target("avx2")]] void advanceAvx2(KRVNoiseState& state, uint32_t* words, int32_t n) {
  __m128i s = _mm_setr_epi32(int(state.s1), int(state.s2), int(state.s3), 0);
  const __m128i first = _mm_setr_epi32(9, 2, 6, 0), second = _mm_setr_epi32(6, 7, 8, 0);
  const __m128i left = _mm_setr_epi32(13, 20, 17, 0), mask = _mm_setr_epi32(0x1fff, 0xfffff, 0x1ffff, 0);
  for (int32_t i = 0; i < n; ++i) {
    const __m128i t = _mm_and_si128(_mm_srlv_epi32(_mm_xor_si128(_mm_srlv_epi32(s, first), s), second), mask);
    s = _mm_xor_si128(t, _mm_sllv_epi32(s, left));
    __m128i x = _mm_xor_si128(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
    x = _mm_xor_si128(x, _mm_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1)));
    words[i] = uint32_t(_mm_cvtsi128_si32(x));
  }
  state.s1 = uint32_t(_mm_extract_epi32(s, 0));
  state.s2 = uint32_t(_mm_extract_epi32(s, 1));
  state.s3 = uint32_t(_mm_extract_epi32(s, 2));
}

// Four words at a time: a word below the mantissa of 2^52 makes 2^52 + word
// exactly, and taking 2^52 away leaves the word as a double.
[[gnu::target("avx2")]] void samplesOfAvx2(const uint32_t* words, double* out, int32_t n) {
  const __m256i exponent = _mm256_set1_epi64x(0x4330000000000000);
  const __m256d twoTo52 = _mm256_set1_pd(0x1p52);
  for (int32_t i = 0; i < n; i += 4) {
    const __m256i wide = _mm256_cvtepu32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i)));
    const __m256d u = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(wide, exponent)), twoTo52);
    KRVDouble4 v = KRVDouble4(u);
    v = ((v * 2.3283064365e-10) * 2 - 1) * 1e-10;
    std::memcpy(out + i, &v, sizeof v);
  }
}

}  // namespace

void KRVNoiseState::fill(double* out, int32_t n) {
  uint32_t words[kBatch + 3];
  if (krvVectorPath() == KRVVectorPath::kAvx2) {
    advanceAvx2(*this, words, n);
    words[n] = words[n + 1] = words[n + 2] = 0;  // a short count converts up to three words more
    samplesOfAvx2(words, out, n);
  } else {
    for (int32_t i = 0; i < n; ++i) words[i] = advance();
    words[n] = 0;  // an odd count converts one word more
    samplesOf(words, out, n);
  }
}
