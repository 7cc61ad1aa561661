/*
 * Draws the container as the toolkit does, then marks it dirty again while the switch is on, which
 * keeps redraws coming.
 */
#include "CKRVViewContainer.h"

namespace Halcyra {

bool gContinuousRedraw = false;

CKRVViewContainer::CKRVViewContainer(const krvtk::Rect& size) : krvtk::ViewContainer(size) { setMouseableArea(size); }

void CKRVViewContainer::drawRect(krvtk::DrawContext& context, const krvtk::Rect& updateRect) {
  krvtk::ViewContainer::drawRect(context, updateRect);
  if (gContinuousRedraw) setDirty(true);
}

}  // namespace Halcyra
