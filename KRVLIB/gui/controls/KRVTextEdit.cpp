/*
 * Keeps the text, font, colour and style of an editable field and passes changes on to the text
 * view while there is one. Without a view the setters still store, so a view built later reads the
 * current state through the getters. The control owns the text buffer and holds one counted
 * reference to its font.
 */
#include "KRVTextEdit.h"

#include <cstring>

#include "KRVEngineTextEdit.h"
#include "KRVFontFactory.h"
#include "KRVGuiDefaults.h"
#include "KRVUtf8.h"

KRVTextEdit::KRVTextEdit(const KRVRect& r, int32_t t)
    : KRVBaseControl(r, t, nullptr, kKRVViewKindTextEdit), text(new char[kTextBytes]()), font(gFontArial12) {
  if (font) font->remember();
}

KRVTextEdit::~KRVTextEdit() {
  delete[] text;
  delete optionalColor1;
  delete optionalColor2;
  delete optionalColor3;
  delete optionalColor4;
  if (font) font->forget();
}

// Null without a view, or when the view is of another kind.
KRVEngineTextEdit* KRVTextEdit::textView() const { return dynamic_cast<KRVEngineTextEdit*>(engineView); }

void KRVTextEdit::setText(const char* newText) {
  if (settingText) return;
  settingText = true;
  const char* source = newText ? newText : "";
  // Counting stops at 256, one byte more than fits, so a 300-byte text is cut to at most 255.
  const size_t n = krvUtf8Fit(source, strnlen(source, kTextBytes), kTextBytes - 1);
  // The source may be this very buffer, which getText hands out, so the copy must allow overlap.
  std::memmove(text, source, n);
  text[n] = 0;
  if (KRVEngineTextEdit* view = textView()) view->setText(text);
  settingText = false;
}

void KRVTextEdit::setFont(KRVFont* newFont) {
  if (!newFont || newFont == font) return;
  // Taken before the old one goes: they may share their last reference.
  newFont->remember();
  if (font) font->forget();
  font = newFont;
  if (KRVEngineTextEdit* view = textView()) view->setFont(font);
}

void KRVTextEdit::setTextColor(const KRVColor& color) {
  if (KRVEngineTextEdit* view = textView()) view->setTextColor(color);
  textColor = color;
}

void KRVTextEdit::endEdit() {}

void KRVTextEdit::scale(double factor) {
  KRVBaseControl::scale(factor);
  if (!baseFont) baseFont = font;
  if (!baseFont) return;
  // Sized from the base font, so factors don't build up: 12 points scaled by 1.5, then 2, give 18,
  // then 24.
  KRVFont* scaled = krvCreateFont(baseFont->getName(), baseFont->getSize() * factor);
  if (!scaled) return;
  setFont(scaled);
  scaled->forget();  // the field holds the one reference
}

void KRVTextEdit::setTextStyle(int32_t style) {
  if (KRVEngineTextEdit* view = textView()) view->setTextStyle(style);
  textStyle = style;
}

const KRVColor* KRVTextEdit::getOptionalColor(int32_t which) {
  switch (which) {
    case 1:
      return optionalColor1;
    case 2:
      return optionalColor2;
    case 3:
      return optionalColor3;
    case 4:
      return optionalColor4;
    default:
      return nullptr;
  }
}
