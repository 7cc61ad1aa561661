// A toolkit option menu that draws only its background image.
#pragma once

#include "TkOptionMenu.h"

namespace Halcyra {

class CKRVOptionMenu : public krvtk::OptionMenu {
 public:
  static constexpr int32_t kEntriesPerColumn = 32;
  // No text, no toolkit drawing, popup, check mark on the current entry.
  static constexpr int32_t kDisplayStyle = 0x318;

  CKRVOptionMenu(const krvtk::Rect& size, krvtk::ControlListener* listener, int32_t tag, krvtk::Bitmap* background)
      : krvtk::OptionMenu(size, listener, tag, background, kDisplayStyle) {}
  void draw(krvtk::DrawContext& context) override;
};

}  // namespace Halcyra
