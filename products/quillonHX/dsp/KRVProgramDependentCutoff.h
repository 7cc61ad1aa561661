// Low-pass speed factor g from the fast and slow envelopes: a rising level
// speeds the time filters up.
#pragma once

#include <cstdint>

#include "KRVLanes.h"

// T is double or a vector of doubles; every lane computes what the scalar form
// does. An envelope below 1e-6 (or NaN) counts as 1e-6.
template <bool AutoTimes, typename T>
KRV_INLINE T programDependentCutoff(T fast, T slow) {
  if constexpr (AutoTimes) {
    const T floor = T{} + 1e-6;
    const T r = (fast > floor ? fast : floor) * 0.2 / (slow > floor ? slow : floor);
    return (r * 4 / (r + 1) + 0.1) * 0.7;
  } else {
    return T{} + 1.0 * 0.7;
  }
}

// The automatic cutoffs g / time of n samples, several at a time, for one time
// constant or two (cutoffB null: one); every array holds n rounded up to a
// multiple of kKRVWidestLanes entries.
void krvProgramDependentCutoffs(const double* fast, const double* slow, int32_t n, double timeA, double* cutoffA,
                                double timeB, double* cutoffB);
