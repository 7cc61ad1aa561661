// One of four invisible kick buttons around an open option menu: a press on
// it counts as a press outside the menu, so the popup closes and nothing is
// selected.
#pragma once

#include "KRVKickButton.h"

class KRVCustomizableOptionMenu;

class KRVCustomizableOptionMenuMouseCatcher : public KRVKickButton {
 public:
  KRVCustomizableOptionMenuMouseCatcher(const KRVRect& rect, int32_t tag);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;

  // Not owned: the menu whose popup this catcher guards.
  KRVCustomizableOptionMenu* menu = nullptr;
};
