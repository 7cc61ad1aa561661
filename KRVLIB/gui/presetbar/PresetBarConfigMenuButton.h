// The button at the bar's right end that opens the configuration menu: three
// lines, white while the menu is open (value 1). A left click publishes the
// value unchanged; the bar opens or closes the menu.
#pragma once

#include "PresetBarBasicControl.h"

class PresetBarConfigMenuButton : public PresetBarBasicControl {
 public:
  using PresetBarBasicControl::PresetBarBasicControl;

  void draw(KRVDrawContext* context) override;
};
