#pragma once
// A single-line text field: typing starts when it takes the focus and ends
// with Enter, a click elsewhere (the frame takes the focus away) or Escape
// (which restores the old text). The end is always published through
// valueChanged, also for unchanged text.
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

  // A left click (a double click with kDoubleClickStyle) takes the focus.
  MouseResult onMouseDown(const Point& where, uint32_t buttons) override;
  bool onKeyDown(const KeyEvent& key) override;
  void takeFocus() override;
  void looseFocus() override;
  // Draws the field, then the caret while typing.
  void drawRect(DrawContext& context, const Rect& updateRect) override;

 private:
  void insert(uint32_t codePoint);
  void endTyping(bool restore);
  std::string savedText;
  size_t caret = 0;
  bool typing = false;
  bool restoreOnEnd = false;
};

}  // namespace krvtk
