// The configuration menu's version row: "Plugin's version:" and the version
// line in the small info font, without a button plate. A click on the line
// publishes the menu's tag and so closes the menu.
#pragma once

#include "KRVConfigMenuKickButton.h"

class KRVConfigPluginInfoText : public KRVConfigMenuKickButton {
 public:
  using KRVConfigMenuKickButton::KRVConfigMenuKickButton;

  void draw(KRVDrawContext* context) override;
};
