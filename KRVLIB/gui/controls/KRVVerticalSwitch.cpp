/*
 * Sets one of positionCount stacked values from the pointer's height or the wheel. A press fixes
 * the position height and opens an edit, onMouseMoved sets the value for press and drag alike, and
 * the release closes the edit.
 */
#include "KRVVerticalSwitch.h"

#include "KRVSwitchSteps.h"
#include "KRVValueGuards.h"

KRVVerticalSwitch::KRVVerticalSwitch(const KRVRect& r, int32_t t, KRVBitmap* b)
    : KRVBaseControl(r, t, b, kKRVViewKindVerticalSwitch) {}

void KRVVerticalSwitch::draw(KRVDrawContext* context) {
  krvDrawSwitchFrame(context, bitmap, rect, value, positionCount);
}

KRVMouseResult KRVVerticalSwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (buttons & (kKRVButtonControl | kKRVButtonAlt)) {
    restoreDefault();
    return kKRVMouseHandledNoMoreEvents;
  }
  // Cut to whole pixels, so three positions in 100 pixels are 33 high each; offset 99 then
  // computes position 3, and the clamp keeps the value at 1.
  positionHeight = positionCount > 0 ? krvTruncToInt((rect.bottom - rect.top) / positionCount) : 0;
  if (!canPlacePositions()) return kKRVMouseNotHandled;
  beginEdit();
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVVerticalSwitch::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft) || !canPlacePositions()) return kKRVMouseNotHandled;
  value = krvSwitchValueAt(where.y - rect.top, positionHeight, positionCount);
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVVerticalSwitch::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  endEdit();
  return kKRVMouseHandled;
}

bool KRVVerticalSwitch::onWheel(const KRVPoint&, const float& distance, const KRVButtonState&) {
  if (positionCount < 2) return true;
  beginEdit();
  // With false, a turn away from the user moves up, toward 0: from 0.5 with three positions it
  // leaves 0.
  value = krvSwitchWheelValue(value, positionCount, distance, false);
  valueChanged();
  endEdit();
  redraw();
  return true;
}
