// What a text view (label or text field) reads from the control it shows
// when it is built, and how a finished typed entry goes back to it. Controls
// of the text view kinds implement it next to KRVBaseControl.
#pragma once

#include <cstdint>

#include "KRVColor.h"
#include "KRVPoint.h"
#include "KRVTextAlign.h"

class KRVFont;

class KRVTextViewSource {
 public:
  virtual ~KRVTextViewSource() = default;

  virtual const char* getText() = 0;
  virtual KRVColor getTextColor() = 0;
  virtual KRVFont* getFont() = 0;
  virtual KRVTextAlign getTextAlign() = 0;
  virtual int32_t getTextStyle() = 0;
  // which 1..4; null while that colour is unset.
  virtual const KRVColor* getOptionalColor(int32_t which) = 0;
  // Below 0 while unset.
  virtual float getOptionalMetric() = 0;
  virtual KRVPoint getOptionalOffset() = 0;
  // The text now in the field at the end of typing (the control's setText).
  virtual void takeTypedText(const char* text) = 0;
};
