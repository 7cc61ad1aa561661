// A label button that opens a menu; the zoom button is the only kind.
#pragma once

#include "PresetBarLabelButton.h"

class PresetBarMenuButton : public PresetBarLabelButton {
 protected:
  using PresetBarLabelButton::PresetBarLabelButton;
};
