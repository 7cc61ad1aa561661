#pragma once
// A single-line text field: typing starts when it takes the focus and ends
// with Enter, a click elsewhere (the frame takes the focus away) or Escape
// (which restores the old text). Typing starts with the whole text selected,
// so the first character typed replaces it; a click in the field or an
// arrow, Home or End key places the caret instead. The end is always
// published through valueChanged, also for unchanged text.
#include "TkTextLabel.h"

namespace krvtk {

class TextEdit : public TextLabel {
 public:
  static constexpr int32_t kDoubleClickStyle = 0x100;
  static constexpr size_t kMaxTextBytes = 255;

  TextEdit(const Rect& size, ControlListener* listener = nullptr, int32_t tag = -1, std::string_view text = {});

  // Keeps at most kMaxTextBytes bytes, cut at a character boundary.
  void setText(std::string_view utf8) override;

  bool isTyping() const { return typing; }
  size_t getCaret() const { return caret; }  // byte offset
  // The whole text, while typing has not yet placed the caret.
  bool isTextSelected() const { return selected; }

  // A left click (a double click with kDoubleClickStyle) takes the focus; a
  // left click while typing places the caret and starts nothing.
  MouseResult onMouseDown(const Point& where, uint32_t buttons) override;
  bool onKeyDown(const KeyEvent& key) override;
  void takeFocus() override;
  void looseFocus() override;
  // Draws the field, then the selection or the caret while typing.
  void drawRect(DrawContext& context, const Rect& updateRect) override;

 private:
  void insert(uint32_t codePoint);
  void endTyping(bool restore);
  // Where the text starts and where the caret at a byte offset stands.
  double textLeft(DrawContext& context) const;
  double offsetX(DrawContext& context, size_t offset) const;
  // The character boundary nearest to x.
  size_t caretNearest(double x) const;
  std::string savedText;
  size_t caret = 0;
  bool typing = false;
  bool selected = false;
  bool restoreOnEnd = false;
};

}  // namespace krvtk
