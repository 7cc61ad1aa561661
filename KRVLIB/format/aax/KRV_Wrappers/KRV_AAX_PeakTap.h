#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>

// A peak tap after one channel's block: a sample's magnitude replaces the tap
// only when it is strictly larger, so a NaN sample never wins and a NaN tap
// stays. The samples run through eight independent lanes (maxps keeps its
// second operand unless the first is strictly larger, the same rule); folding
// the lanes gives the same bits, since only a strictly larger value moves a
// lane and magnitudes are never -0.
inline float krvPeakTap(float tap, const float* samples, int32_t frames) {
  const __m128 magnitudeMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  __m128 low = _mm_set1_ps(tap);
  __m128 high = low;
  int32_t j = 0;
  for (; j + 8 <= frames; j += 8) {
    low = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(samples + j), magnitudeMask), low);
    high = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(samples + j + 4), magnitudeMask), high);
  }
  if (j + 4 <= frames) {
    low = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(samples + j), magnitudeMask), low);
    j += 4;
  }
  for (; j < frames; ++j) {
    const float magnitude = std::fabs(samples[j]);
    tap = magnitude > tap ? magnitude : tap;
  }
  float lanes[4];
  _mm_storeu_ps(lanes, _mm_max_ps(high, low));
  for (float lane : lanes) tap = lane > tap ? lane : tap;
  return tap;
}
