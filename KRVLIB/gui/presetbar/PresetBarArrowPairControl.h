// A bar control with two halves that publish 0 (left) or 1 (right): the
// previous/next arrows and the undo/redo arrows. Every press with the left
// button or a double click publishes, also between the halves, where the
// last value goes out again.
#pragma once

#include "PresetBarBasicControl.h"

class PresetBarArrowPairControl : public PresetBarBasicControl {
 public:
  using PresetBarBasicControl::PresetBarBasicControl;

  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;

  bool isLeftPressed() const { return leftPressed; }
  bool isRightPressed() const { return rightPressed; }
  bool isLeftHovered() const { return leftHovered; }
  bool isRightHovered() const { return rightHovered; }
  const KRVRect& getLeftHitRect() const { return leftHitRect; }
  const KRVRect& getRightHitRect() const { return rightHitRect; }

 protected:
  void hoverSides(const KRVPoint& where);

  uint8_t leftPressed = 0;
  uint8_t rightPressed = 0;
  uint8_t leftHovered = 0;
  uint8_t rightHovered = 0;
  KRVRect leftHitRect;
  KRVRect rightHitRect;
};
