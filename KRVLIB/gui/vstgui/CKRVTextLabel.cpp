/*
 * Draws the text alone, then clears the dirty mark.
 */
#include "CKRVTextLabel.h"

namespace Halcyra {

void CKRVTextLabel::draw(krvtk::DrawContext& context) {
  drawPlatformText(context, getText());
  setDirty(false);
}

}  // namespace Halcyra
