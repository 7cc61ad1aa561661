// The zoom menu: the option menu with two separators, above "Increase 5%"
// (row 8) and above "Close" (row 10).
#pragma once

#include "KRVCustomizableOptionMenu.h"

class PresetBarScaleOptionMenu : public KRVCustomizableOptionMenu {
 public:
  using KRVCustomizableOptionMenu::KRVCustomizableOptionMenu;

  void draw(KRVDrawContext* context) override;
};
