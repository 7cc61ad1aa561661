// The zoom menu's invisible handler, a 1-pixel strip beside the zoom button
// that the button hands its clicks to. When the popup closes it turns the
// picked row into a pending zoom on the zoom button: a percentage, 5 points
// more or less (the popup then stays open), or nothing for "Close".
#pragma once

#include "KRVCustomizableOptionMenuPackageHandler.h"

class PresetBarScaleMenuButton;

class PresetBarScaleOptionMenuHandler : public KRVCustomizableOptionMenuPackageHandler {
 public:
  // Item ids that are no percentage.
  static constexpr int32_t kIncreaseId = 11;
  static constexpr int32_t kDecreaseId = 12;
  static constexpr int32_t kCloseId = 0;

  using KRVCustomizableOptionMenuPackageHandler::KRVCustomizableOptionMenuPackageHandler;

  void draw(KRVDrawContext* context) override;
  void openPopup() override;
  void closePopup() override;
  KRVCustomizableOptionMenu* newMenu() override;
  // Closes an open menu as "Close" does, whatever row it shows selected.
  void dismiss();

  // Not owned; linked by the bar together with the button's handler.
  void setZoomButton(PresetBarScaleMenuButton* button) { zoomButton = button; }
  PresetBarScaleMenuButton* getZoomButton() const { return zoomButton; }

 private:
  PresetBarScaleMenuButton* zoomButton = nullptr;
};
