// The A/B switch: "A / B" with the active setup's letter in white. A click
// flips the value (0 = A, 1 = B) and publishes; the bar switches the setup.
#pragma once

#include "PresetBarBasicControl.h"

class ABCompPresetBarControl : public PresetBarBasicControl {
 public:
  ABCompPresetBarControl(const KRVRect& rect, int32_t tag);

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;

 private:
  KRVRect abBox;
  KRVRect letterARect;
  KRVRect slashRect;
  KRVRect letterBRect;
};
