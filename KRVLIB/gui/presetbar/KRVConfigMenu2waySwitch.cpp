/*
 * Draws a settings row with a caption and two clickable halves, and publishes 0 or 1 for the half
 * that was clicked. The geometry step splits the switch area once, and drawing, hover tracking and
 * clicks all use the same two rectangles. Mouse moves only record the half under the pointer; the
 * value changes on a left press alone.
 */
#include "KRVConfigMenu2waySwitch.h"

#include "KRVRectHit.h"

namespace {

constexpr KRVColor kSwitchPlate{44, 44, 47, 255};
constexpr KRVColor kHoverLayer{101, 101, 107, 100};
constexpr KRVColor kSelected{101, 101, 107, 255};
constexpr KRVColor kBright{245, 246, 249, 255};

}  // namespace

KRVConfigMenu2waySwitch::KRVConfigMenu2waySwitch(const KRVRect& rect, int32_t tag) : PresetBarBasicControl(rect, tag) {
  KRVConfigMenu2waySwitch::updateGeometry();
}

void KRVConfigMenu2waySwitch::updateGeometry() {
  PresetBarBasicControl::updateGeometry();
  configRowRects(rect, &captionRect, &switchRect);
  const double m = switchRect.left + (switchRect.right - switchRect.left) / 2;
  // The halves take their height from the whole row, so they can be hit above and below the switch
  // plate. A switch from x 100 to 200 splits at 150.
  leftHalfRect = {switchRect.left, rect.top, m, rect.bottom};
  rightHalfRect = {m, rect.top, switchRect.right, rect.bottom};
}

void KRVConfigMenu2waySwitch::draw(KRVDrawContext* context) {
  if (!context) return;
  drawConfigRowPlate(context, rect);
  fillConfigRect(context, switchRect, kSwitchPlate);
  drawConfigCaption(context, captionRect, caption);
  context->drawTextInRect(leftText, leftHalfRect, kKRVTextAlignCenter);
  context->drawTextInRect(rightText, rightHalfRect, kKRVTextAlignCenter);
  // The fill covers the text drawn earlier, so the half's text is drawn again on top of it.
  const auto lightHalf = [&](const KRVColor& fill, bool right) {
    fillConfigRect(context, right ? rightHalfRect : leftHalfRect, fill);
    context->drawTextInRect(right ? rightText : leftText, right ? rightHalfRect : leftHalfRect, kKRVTextAlignCenter);
  };
  if (hovered) {
    context->setFontColor(kBright);
    // Both -1 (no move yet) and 0 (beside the halves) light nothing.
    if (hoveredHalf == 1 || hoveredHalf == 2) lightHalf(kHoverLayer, hoveredHalf == 2);
  }
  context->setFontColor(kBright);
  // The selected half is painted last, so its opaque fill replaces a hover layer on the same half.
  // A value of exactly 0.5 selects the left.
  lightHalf(kSelected, value > 0.5);
}

KRVMouseResult KRVConfigMenu2waySwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  // Other buttons are reported as handled but change nothing.
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandled;
  pressed = 1;
  hoverCountdown = kHoverTicks;
  redraw();
  if (krvContains(rightHalfRect, where)) {
    value = 1;
    valueChanged();
  } else if (krvContains(leftHalfRect, where)) {
    value = 0;
    valueChanged();
  }
  return kKRVMouseHandled;
}

KRVMouseResult KRVConfigMenu2waySwitch::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  hoveredHalf = krvContains(leftHalfRect, where) ? 1 : (krvContains(rightHalfRect, where) ? 2 : 0);
  // Any move ends the pressed look, even while the button is still held.
  pressed = 0;
  hovered = 1;
  redraw();
  return kKRVMouseHandled;
}
