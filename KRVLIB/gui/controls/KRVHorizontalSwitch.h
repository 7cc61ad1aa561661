// A switch with positions side by side from the left (value 0) to the right
// (value 1), drawn from a vertical film strip, set by clicking or dragging
// along its width or by the wheel. The base of the browser's bank tabs and
// the configuration menu's tabs.
#pragma once

#include "KRVBaseControl.h"

class KRVHorizontalSwitch : public KRVBaseControl {
 public:
  // The creator sets positionCount (at least 2) afterwards.
  KRVHorizontalSwitch(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  int32_t positionCount = 0;

 protected:
  // Taken at each press: the width cut to whole pixels / positionCount, not
  // cut itself, so three positions of 106 pixels are 35.33 wide each.
  double positionWidth = 0;

 private:
  bool canPlacePositions() const { return positionCount >= 2 && positionWidth > 0; }
};
