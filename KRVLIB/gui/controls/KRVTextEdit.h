// The control behind an editable text field: the text and how it is shown.
// The toolkit shows it in a text view; the text does not follow the value,
// whoever sets the value also sets the text.
#pragma once

#include "KRVBaseControl.h"
#include "KRVTextViewSource.h"

class KRVEngineTextEdit;

class KRVTextEdit : public KRVBaseControl, public KRVTextViewSource {
 public:
  static constexpr int kTextBytes = 256;

  // Centred white text in Arial 12 on a transparent background.
  KRVTextEdit(const KRVRect& rect, int32_t tag);
  ~KRVTextEdit() override;

  // Keeps at most 255 bytes, cut at a UTF-8 character boundary, and shows the
  // kept text; a call nested in another is ignored.
  void setText(const char* newText);
  // Null and the font already shown are ignored.
  void setFont(KRVFont* newFont);
  void setTextColor(const KRVColor& color);

  // Typing ends through the listener; the editor reads the text there.
  void endEdit() override;
  // Scales the rectangle and the font, always from the font of the first call.
  void scale(double factor) override;
  virtual void setTextStyle(int32_t style);

  // What the text view reads when it is built.
  const char* getText() override { return text; }
  KRVColor getTextColor() override { return textColor; }
  KRVFont* getFont() override { return font; }
  KRVTextAlign getTextAlign() override { return textAlign; }
  int32_t getTextStyle() override { return textStyle; }
  const KRVColor* getOptionalColor(int32_t which) override;
  float getOptionalMetric() override { return optionalMetric; }
  KRVPoint getOptionalOffset() override { return optionalOffset; }
  void takeTypedText(const char* typed) override { setText(typed); }

 protected:
  KRVEngineTextEdit* textView() const;

  int32_t textStyle = 0;
  char* text;
  KRVColor textColor{255, 255, 255, 255};
  KRVFont* font;
  KRVTextAlign textAlign = 1;
  KRVColor* optionalColor1 = nullptr;
  KRVColor* optionalColor2 = nullptr;
  KRVColor* optionalColor3 = nullptr;
  KRVColor* optionalColor4 = nullptr;
  float optionalMetric = -1.0f;
  KRVPoint optionalOffset{0, 0};
  KRVFont* baseFont = nullptr;
  bool settingText = false;
};
