/*
 * Fills the whole view with the background colour first, so the text drawn next stays on top.
 */
#include "CKRVTextEdit2.h"

namespace Halcyra {

void CKRVTextEdit2::draw(krvtk::DrawContext& context) {
  context.setLineWidth(1.0);
  context.setFillColor(getBackColor());
  context.setFrameColor(getBackColor());
  context.drawRect(getViewSize(), krvtk::kDrawFilled);
  drawPlatformText(context, getText());
  setDirty(false);
}

}  // namespace Halcyra
