// A switch with positions stacked from the top (value 0) to the bottom
// (value 1), drawn from a vertical film strip, set by clicking or dragging
// along its height or by the wheel.
#pragma once

#include "KRVBaseControl.h"

class KRVVerticalSwitch : public KRVBaseControl {
 public:
  // The creator sets positionCount (at least 2) afterwards.
  KRVVerticalSwitch(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  int32_t positionCount = 0;

 protected:
  // Taken at each press: the integer part of the height / positionCount.
  double positionHeight = 0;

 private:
  // Fewer than two positions, or positions less than a pixel high, cannot be pointed at.
  bool canPlacePositions() const { return positionCount >= 2 && positionHeight >= 1; }
};
