// Three 32-bit shift-register generators giving a noise floor of about 1e-10.
#pragma once

#include <cstdint>

struct KRVNoiseState {
  uint32_t s1 = 592;
  uint32_t s2 = 153768;
  uint32_t s3 = 1526;

  // One update; returns its noise sample.
  double next() { return sampleOf(advance()); }

  // The next n samples of the sequence (n <= kBatch), as n calls of next()
  // give them; `out` holds n rounded up to a multiple of four entries.
  static constexpr int32_t kBatch = 128;
  void fill(double* out, int32_t n);

  uint32_t advance() {
    s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1fffu) ^ (s1 << 13);
    s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xfffffu) ^ (s2 << 20);
    s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1ffffu) ^ (s3 << 17);
    return s1 ^ s2 ^ s3;
  }
  static double sampleOf(uint32_t u) { return ((double(u) * 2.3283064365e-10) * 2 - 1) * 1e-10; }
};
