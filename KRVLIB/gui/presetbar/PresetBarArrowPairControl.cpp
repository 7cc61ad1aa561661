/*
 * Turns a press on one of two hit rectangles into the value 0 or 1 and keeps pressed and hovered
 * flags for each half. A subclass has to fill the rectangles, since this class only reads them.
 */
#include "PresetBarArrowPairControl.h"

#include "KRVRectHit.h"

KRVMouseResult PresetBarArrowPairControl::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & (kKRVButtonLeft | kKRVButtonDoubleClick))) return kKRVMouseHandled;
  hoverCountdown = kHoverTicks;
  // Cleared first, so a press between the halves marks neither of them.
  leftPressed = rightPressed = 0;
  // On the edge the halves share, the right half has the last word.
  if (krvContains(leftHitRect, where)) {
    leftPressed = 1;
    value = 0;
  }
  if (krvContains(rightHitRect, where)) {
    rightPressed = 1;
    value = 1;
  }
  redraw();
  valueChanged();
  return kKRVMouseHandled;
}

void PresetBarArrowPairControl::hoverSides(const KRVPoint& where) {
  leftHovered = krvContains(leftHitRect, where);
  rightHovered = krvContains(rightHitRect, where);
}

KRVMouseResult PresetBarArrowPairControl::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  // Clears the base flag only; the flag of the pressed half stays until release, exit or the next
  // press.
  pressed = 0;
  hovered = 1;
  redraw();
  hoverSides(where);
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarArrowPairControl::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  pressed = 0;
  redraw();
  leftPressed = rightPressed = 0;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarArrowPairControl::onMouseEntered(const KRVPoint& where, const KRVButtonState&) {
  hovered = 1;
  hoverCountdown = 0;
  redraw();
  hoverSides(where);
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarArrowPairControl::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  pressed = hovered = 0;
  hoverCountdown = kHoverTicks;
  redraw();
  // fadeHover clears only pressed and hovered, so the flags of the halves have to be cleared here.
  leftPressed = rightPressed = leftHovered = rightHovered = 0;
  redraw();
  return kKRVMouseHandled;
}
