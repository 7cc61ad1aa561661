/*
 * Paints the background image, if there is one, and then clears the dirty mark.
 */
#include "CKRVOptionMenu.h"

namespace Halcyra {

void CKRVOptionMenu::draw(krvtk::DrawContext& context) {
  if (krvtk::Bitmap* background = getBackground()) background->draw(context, getViewSize(), getBackOffset(), 1.0f);
  setDirty(false);
}

}  // namespace Halcyra
