/*
 * Maps a two-state parameter to exactly 0.0 or 1.0 and back, so a normalised 0.7 comes back as 1.0
 * after a round trip.
 */
#pragma once

#include "AAX_ITaperDelegate.h"

// Two states: normalised values of 0.5 and above are true.
template <typename T>
class AAX_CBinaryTaperDelegate : public AAX_ITaperDelegate<T> {
 public:
  AAX_CBinaryTaperDelegate* Clone() const override { return new AAX_CBinaryTaperDelegate(*this); }
  T ConstrainRealValue(T value) const override { return value; }
  T NormalizedToReal(double normalized) const override { return normalized >= 0.5; }
  double RealToNormalized(T real) const override { return real ? 1.0 : 0.0; }
};
