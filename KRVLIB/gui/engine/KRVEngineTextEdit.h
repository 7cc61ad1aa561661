// The view of a text label or a text field.
#pragma once

#include "KRVEngineView.h"
#include "KRVPoint.h"

class KRVFont;

// Every operation here is abstract; KRVPlainTextView gives the reserved and optional ones empty
// bodies, so views derived from it still have to supply the text, font, colour, style and input
// operations.
class KRVEngineTextEdit : public KRVEngineView {
 public:
  using KRVEngineView::KRVEngineView;

  virtual void setText(const char* text) = 0;
  virtual void setFont(KRVFont* font) = 0;
  virtual void setTextColor(const KRVColor& color) = 0;
  virtual void beginTextInput() = 0;
  virtual void reservedA() = 0;
  virtual bool isReservedB() = 0;
  // The four optional colours match KRVTextViewSource::getOptionalColor with 1 to 4, where null
  // means unset.
  virtual void setOptionalColor1(const KRVColor& color) = 0;
  virtual void setOptionalColor2(const KRVColor& color) = 0;
  virtual void setOptionalColor3(const KRVColor& color) = 0;
  virtual void setOptionalColor4(const KRVColor& color) = 0;
  virtual void setOptionalMetric(float metric) = 0;
  virtual void setOptionalOffset(const KRVPoint& offset) = 0;
  virtual void reservedC() = 0;
  virtual void setTextStyle(int32_t style) = 0;
};
