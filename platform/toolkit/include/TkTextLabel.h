#pragma once
// A control that shows one line of text.
#include <string>
#include <string_view>

#include "TkControl.h"
#include "TkFontDesc.h"

namespace krvtk {

class TextLabel : public Control {
 public:
  // Display style bits.
  static constexpr int32_t kNoTextStyle = 0x8;
  static constexpr int32_t kNoDrawStyle = 0x10;

  explicit TextLabel(const Rect& size, std::string_view text = {}, ControlListener* listener = nullptr,
                     int32_t tag = -1);

  virtual void setText(std::string_view utf8);
  const std::string& getText() const { return text; }
  void setFont(FontDesc* font);  // holds a reference; null ignored
  FontDesc* getFont() const { return font.get(); }
  void setFontColor(const Color& c);
  Color getFontColor() const { return fontColor; }
  void setBackColor(const Color& c);
  Color getBackColor() const { return backColor; }
  void setHoriAlign(uint32_t align);  // values other than left/centre/right are ignored
  uint32_t getHoriAlign() const { return align; }
  void setStyle(int32_t newStyle);
  int32_t getStyle() const { return style; }
  // Called after font or style changes.
  virtual void drawStyleChanged() { setDirty(); }

  // Background (when its alpha is above 0) and text.
  void draw(DrawContext& context) override;
  // Only the text, in the font, colour and alignment of the label.
  void drawPlatformText(DrawContext& context, std::string_view utf8);

 private:
  std::string text;
  Shared<FontDesc> font;
  Color fontColor{255, 255, 255, 255};
  Color backColor{0, 0, 0, 0};
  uint32_t align = kAlignCenter;
  int32_t style = 0;
};

}  // namespace krvtk
