/*
 * Draws one string in a rectangle, with an optional background behind it. The setters store a
 * property and mark the control for redrawing, and draw clears that mark once it has painted.
 * Subclasses can build on the stored text and style.
 */
#include "TkTextLabel.h"

namespace krvtk {

TextLabel::TextLabel(const Rect& r, std::string_view t, ControlListener* l, int32_t tag)
    : Control(r, l, tag), text(t), font(FontDesc::systemFont()) {}

void TextLabel::setText(std::string_view utf8) {
  text.assign(utf8);
  setDirty();
}

void TextLabel::setFont(FontDesc* f) {
  if (!f) return;
  font.reset(f);
  drawStyleChanged();
}

void TextLabel::setFontColor(const Color& c) {
  fontColor = c;
  setDirty();
}

void TextLabel::setBackColor(const Color& c) {
  backColor = c;
  setDirty();
}

void TextLabel::setHoriAlign(uint32_t a) {
  // An alignment beyond the last known value is ignored and the old one stays.
  if (a > kAlignRight) return;
  align = a;
  setDirty();
}

void TextLabel::setStyle(int32_t s) {
  style = s;
  drawStyleChanged();
}

void TextLabel::draw(DrawContext& context) {
  if (style & kNoDrawStyle) return;
  // A fully transparent background needs no fill.
  if (backColor.alpha > 0) {
    context.setFillColor(backColor);
    context.drawRect(size, kDrawFilled);
  }
  if (!(style & kNoTextStyle)) drawPlatformText(context, text);
  setDirty(false);
}

void TextLabel::drawPlatformText(DrawContext& context, std::string_view utf8) {
  // Falls back to the system font if none is held.
  context.setFont(font ? font.get() : FontDesc::systemFont());
  context.setFontColor(fontColor);
  context.drawStringInRect(utf8, size, align, true);
}

}  // namespace krvtk
