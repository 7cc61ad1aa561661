#pragma once

#include "AAX_IString.h"

// Turns a parameter's real value into the text the host shows.
template <typename T>
class AAX_IDisplayDelegate {
 public:
  virtual ~AAX_IDisplayDelegate() {}
  virtual AAX_IDisplayDelegate* Clone() const = 0;
  virtual bool ValueToString(T value, AAX_IString* text) const = 0;
};
