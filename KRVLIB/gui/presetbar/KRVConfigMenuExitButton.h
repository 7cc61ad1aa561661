// The configuration menu's invisible close area below its rows: a left click
// publishes the menu's tag, which closes the menu.
#pragma once

#include "PresetBarBasicControl.h"

class KRVConfigMenuExitButton : public PresetBarBasicControl {
 public:
  using PresetBarBasicControl::PresetBarBasicControl;
};
