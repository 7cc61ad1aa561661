/*
 * Sets the toolkit text just when it differs, but asks for a redraw regardless.
 */
#include "CKRVTextLabelWrapper.h"

namespace Halcyra {

void CKRVTextLabelWrapper::setText(const char* text) {
  const char* shown = text ? text : "";
  if (getText() != shown) krvtk::TextLabel::setText(shown);
  setDirty(true);
}

}  // namespace Halcyra
