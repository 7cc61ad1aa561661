#include "KRVCustomizableOptionMenuMouseCatcher.h"

#include "KRVCustomizableOptionMenu.h"

KRVCustomizableOptionMenuMouseCatcher::KRVCustomizableOptionMenuMouseCatcher(const KRVRect& rect, int32_t tag)
    : KRVKickButton(rect, tag) {
  hostAutomatable = false;
}

void KRVCustomizableOptionMenuMouseCatcher::draw(KRVDrawContext*) {}

KRVMouseResult KRVCustomizableOptionMenuMouseCatcher::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  // Never a row: where the press lies in this catcher says nothing about the menu.
  if (menu) menu->pressOutside(buttons);
  return kKRVMouseHandled;
}
