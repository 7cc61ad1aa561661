#pragma once

#include <cmath>

#include "AAX_ITaperDelegate.h"

// A straight line from min to max; RealPrecision > 0 rounds to that many
// steps per unit, 0 keeps the value as it is. NaN constrains to the minimum.
template <typename T, int32_t RealPrecision = 1000>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T> {
 public:
  AAX_CLinearTaperDelegate(T minValue = 0, T maxValue = 1) : mMin(minValue), mMax(maxValue) {}
  AAX_CLinearTaperDelegate* Clone() const override { return new AAX_CLinearTaperDelegate(*this); }

  T ConstrainRealValue(T value) const override {
    const T lo = mMin < mMax ? mMin : mMax;
    const T hi = mMin < mMax ? mMax : mMin;
    if (RealPrecision > 0) value = T(std::round(double(value) * RealPrecision) / RealPrecision);
    // Written so that NaN fails the first test: it never reaches the parameter.
    return !(value >= lo) ? lo : (value > hi ? hi : value);
  }
  T NormalizedToReal(double normalized) const override {
    return ConstrainRealValue(T(normalized * (double(mMax) - double(mMin)) + double(mMin)));
  }
  double RealToNormalized(T real) const override {
    const double span = double(mMax) - double(mMin);
    return span == 0.0 ? 0.0 : (double(ConstrainRealValue(real)) - double(mMin)) / span;
  }

 private:
  T mMin;
  T mMax;
};
