// Three 32-bit shift-register generators giving a noise floor of about 1e-10.
#pragma once

#include <cstdint>

struct KRVNoiseState {
  uint32_t s1 = 592;
  uint32_t s2 = 153768;
  uint32_t s3 = 1526;

  // One update; returns its noise sample.
  double next() {
    s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1fffu) ^ (s1 << 13);
    s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xfffffu) ^ (s2 << 20);
    s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1ffffu) ^ (s3 << 17);
    const uint32_t u = s1 ^ s2 ^ s3;
    return ((double(u) * 2.3283064365e-10) * 2 - 1) * 1e-10;
  }
};
