// A configuration-menu row with a caption and a two-part switch ("Hints:"
// with "Hide" and "Show"): a left click on a half publishes its value, 0 on
// the left and 1 on the right; beside the halves nothing happens.
#pragma once

#include "KRVConfigMenuRow.h"
#include "PresetBarBasicControl.h"

class KRVConfigMenu2waySwitch : public PresetBarBasicControl {
 public:
  KRVConfigMenu2waySwitch(const KRVRect& rect, int32_t tag);

  void setCaption(const char* text) { copyConfigText(caption, text); }
  void setLeftText(const char* text) { copyConfigText(leftText, text); }
  void setRightText(const char* text) { copyConfigText(rightText, text); }
  const KRVRect& getLeftHalfRect() const { return leftHalfRect; }
  const KRVRect& getRightHalfRect() const { return rightHalfRect; }
  // 0 none, 1 left half, 2 right half; -1 until the mouse first moves.
  int32_t getHoveredHalf() const { return hoveredHalf; }

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;

 private:
  KRVRect captionRect;
  KRVRect switchRect;
  KRVRect leftHalfRect;
  KRVRect rightHalfRect;
  char caption[kKRVConfigTextBytes] = {};
  char leftText[kKRVConfigTextBytes] = {};
  char rightText[kKRVConfigTextBytes] = {};
  int32_t hoveredHalf = -1;
};
