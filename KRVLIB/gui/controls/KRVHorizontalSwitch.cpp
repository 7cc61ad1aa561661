/*
 * Turns a press, drag or wheel turn into one of positionCount evenly spaced values. A press
 * measures the position width, opens an edit and hands over to onMouseMoved, which sets the value;
 * the release closes the edit.
 */
#include "KRVHorizontalSwitch.h"

#include "KRVSwitchSteps.h"
#include "KRVValueGuards.h"

KRVHorizontalSwitch::KRVHorizontalSwitch(const KRVRect& r, int32_t t, KRVBitmap* b)
    : KRVBaseControl(r, t, b, kKRVViewKindHorizontalSwitch) {}

void KRVHorizontalSwitch::draw(KRVDrawContext* context) {
  krvDrawSwitchFrame(context, bitmap, rect, value, positionCount);
}

KRVMouseResult KRVHorizontalSwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (buttons & (kKRVButtonControl | kKRVButtonAlt)) {
    restoreDefault();
    return kKRVMouseHandledNoMoreEvents;
  }
  positionWidth = positionCount > 0 ? double(krvTruncToInt(rect.right - rect.left)) / positionCount : 0;
  // Checked before beginEdit, so a refused press leaves no edit open.
  if (!canPlacePositions()) return kKRVMouseNotHandled;
  beginEdit();
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVHorizontalSwitch::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft) || !canPlacePositions()) return kKRVMouseNotHandled;
  // With three positions across 106 pixels, an offset of 40 falls in position 1 and gives 0.5.
  value = krvSwitchValueAt(where.x - rect.left, positionWidth, positionCount);
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVHorizontalSwitch::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  endEdit();
  return kKRVMouseHandled;
}

bool KRVHorizontalSwitch::onWheel(const KRVPoint&, const float& distance, const KRVButtonState&) {
  if (positionCount < 2) return true;
  beginEdit();
  // A wheel turn is a complete edit of its own; true makes a turn away from the user move right.
  value = krvSwitchWheelValue(value, positionCount, distance, true);
  valueChanged();
  endEdit();
  redraw();
  return true;
}
