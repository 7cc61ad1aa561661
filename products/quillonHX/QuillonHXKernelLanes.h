// Two doubles per operation for the kernel's paired work. Every lane performs
// the same IEEE operations as the scalar code would, so results are bit-identical.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

using QuillonHXDouble2 = double __attribute__((vector_size(16)));
using QuillonHXMask2 = int64_t __attribute__((vector_size(16)));

inline QuillonHXDouble2 quillonHXLoad2(const double* p) {
  QuillonHXDouble2 v;
  std::memcpy(&v, p, sizeof(v));
  return v;
}

inline void quillonHXStore2(double* p, QuillonHXDouble2 v) { std::memcpy(p, &v, sizeof(v)); }

// Correctly rounded, like std::sqrt, lane by lane.
inline QuillonHXDouble2 quillonHXSqrt2(QuillonHXDouble2 v) { return QuillonHXDouble2(_mm_sqrt_pd(__m128d(v))); }
