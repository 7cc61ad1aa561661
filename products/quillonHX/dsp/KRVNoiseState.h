// Three 32-bit shift-register generators giving a noise floor of about 1e-10.
#pragma once

#include <cstdint>
#include <cstring>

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
    return scaled(KRVDouble2{double(first), double(second)});
  }

  uint32_t advance() {
    s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1fffu) ^ (s1 << 13);
    s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xfffffu) ^ (s2 << 20);
    s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1ffffu) ^ (s3 << 17);
    return s1 ^ s2 ^ s3;
  }
  static double sampleOf(uint32_t u) { return scaled(double(u)); }

  // A word (exact as a double) to its noise sample; T is double or KRVDouble2.
  template <typename T>
  KRV_INLINE static T scaled(T u) {
    return ((u * 2.3283064365e-10) * 2 - 1) * 1e-10;
  }
};

// The sequence's next values, drawn ahead. A detector loop reads them instead
// of stepping the generators, and a loop that waits on a long chain of its own
// (the envelope) draws the replacements beside it, where the integer work
// costs next to nothing. Holds the values of 64 stereo frames.
struct KRVNoiseAhead {
  static constexpr int32_t kValues = 128;

  KRVNoiseAhead() {
    for (double& v : next) v = generator.next();
  }

  // The first n values are used: the rest move to the front, and n are owed
  // at the end until a KRVNoiseRefill has drawn them.
  void use(int32_t n) {
    std::memmove(next, next + n, sizeof(double) * size_t(kValues - n));
    owed = n;
  }

  double next[kValues];     // in the order of the sequence
  KRVNoiseState generator;  // past the values held; the owed ones come next
  int32_t owed = 0;
};

// Draws the owed values of a KRVNoiseAhead, two per pairAt call, with a copy
// of its generator; finish draws what is left.
class KRVNoiseRefill {
 public:
  explicit KRVNoiseRefill(const KRVNoiseAhead& ahead)
      : generator_(ahead.generator), pairs_(ahead.owed / 2), owed_(ahead.owed) {}

  // Pair i of the owed values, if it is owed.
  KRV_INLINE void pairAt(KRVNoiseAhead& ahead, int32_t i) {
    if (i < pairs_) krvStore2(ahead.next + KRVNoiseAhead::kValues - owed_ + 2 * i, generator_.nextPair());
  }

  // The pairs not drawn past `drawn`, then an odd last value.
  void finish(KRVNoiseAhead& ahead, int32_t drawn) {
    for (int32_t i = drawn; i < pairs_; ++i) pairAt(ahead, i);
    if (owed_ % 2 != 0) ahead.next[KRVNoiseAhead::kValues - 1] = generator_.next();
    ahead.generator = generator_;
    ahead.owed = 0;
  }

 private:
  KRVNoiseState generator_;
  int32_t pairs_, owed_;
};
