#pragma once
// The open entries of an option menu, shown as a modal view on the frame.
#include "TkOptionMenu.h"

namespace krvtk {

class MenuPopupView : public View {
 public:
  static constexpr double kRowHeight = 18;
  static constexpr double kColumnWidth = 160;

  MenuPopupView(OptionMenu* menu, const Rect& frameRect);
  ~MenuPopupView() override;
  // The popup's rectangle for a menu at anchor (frame coordinates), kept inside the frame.
  static Rect layout(const OptionMenu& menu, const Rect& anchor, const Rect& frameArea);
  int32_t entryAt(const Point& where) const;

  void draw(DrawContext& context) override;
  MouseResult onMouseDown(const Point& where, uint32_t buttons) override;
  MouseResult onMouseMoved(const Point& where, uint32_t buttons) override;
  bool onKeyDown(const KeyEvent& key) override;
  bool onWheel(const Point&, WheelAxis, float, uint32_t) override { return true; }

 private:
  Rect entryRect(int32_t index) const;
  OptionMenu* menu;
  int32_t hover = -1;
};

}  // namespace krvtk
