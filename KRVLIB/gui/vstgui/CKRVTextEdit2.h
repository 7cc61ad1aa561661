// A toolkit text field painted as a plain plate of its background colour
// with its text on it, also while typing.
#pragma once

#include "TkTextEdit.h"

namespace Halcyra {

class CKRVTextEdit2 : public krvtk::TextEdit {
 public:
  CKRVTextEdit2(const krvtk::Rect& size, krvtk::ControlListener* listener, int32_t tag)
      : krvtk::TextEdit(size, listener, tag) {}
  void draw(krvtk::DrawContext& context) override;
};

}  // namespace Halcyra
