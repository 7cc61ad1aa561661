/*
 * Formats a parameter's real value as fixed-point text for the host.
 */
#pragma once

#include <cstdio>

#include "AAX_IDisplayDelegate.h"

// A number with Precision decimals, SpaceAfter blanks behind it.
template <typename T, int32_t Precision = 2, int32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T> {
 public:
  AAX_CNumberDisplayDelegate* Clone() const override { return new AAX_CNumberDisplayDelegate(*this); }
  bool ValueToString(T value, AAX_IString* text) const override {
    char buffer[64];
    // With Precision 2, 0.5 starts as 0.50; snprintf cuts text beyond 63 characters, so huge
    // values cannot overrun the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f%*s", int(Precision), double(value), int(SpaceAfter), "");
    text->Set(buffer);
    return true;
  }
};
