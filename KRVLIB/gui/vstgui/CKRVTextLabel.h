// A toolkit text label that draws only its text: no background, no frame.
#pragma once

#include "TkTextLabel.h"

namespace Halcyra {

class CKRVTextLabel : public krvtk::TextLabel {
 public:
  explicit CKRVTextLabel(const krvtk::Rect& size) : krvtk::TextLabel(size) {}
  void draw(krvtk::DrawContext& context) override;
};

}  // namespace Halcyra
