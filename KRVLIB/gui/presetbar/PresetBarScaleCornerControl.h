// The grip drawn at the panel's bottom right while the zoom can be dragged
// there. It takes presses without acting on them: the bar's idle drives the
// drag from the polled mouse and writes the corner's zoom, but only for a
// left press that began on the grip, never for a drag that passes over it.
#pragma once

#include "PresetBarScaleMenuButton.h"

class PresetBarScaleCornerControl : public PresetBarScaleMenuButton {
 public:
  using PresetBarScaleMenuButton::PresetBarScaleMenuButton;

  // The zoom a corner drag gives, for the bar's idle: the pointer's ratio to
  // where the drag began (in window pixels of the band-less panel, the band
  // added back on y), whichever axis moved more, a little faster outward
  // (x 1.02) and slower inward (x 0.9), applied to the zoom at the start and
  // limited.
  static double dragZoom(double exactZoom, const KRVPoint& mouse, const KRVPoint& dragStart, double dragStartZoom);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // Whether a left press on the grip waits for the bar's idle; asking
  // takes it, so one press starts one drag.
  bool takePress();
  // Its release may never come once the grip is hidden.
  void forgetPress() { pressBegan = false; }

 private:
  bool pressBegan = false;
};
