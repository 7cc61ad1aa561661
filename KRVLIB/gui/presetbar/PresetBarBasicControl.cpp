/*
 * Runs the press and hover sequence that the bar's buttons share. A left press sets the pressed
 * flag and starts the countdown before it notifies the listener; moving, releasing or leaving
 * clears the flag. Entering stops the countdown, and leaving starts it again. It runs only while
 * fadeHover is called regularly. draw paints nothing, so a subclass does its own painting and can
 * use drawBarButtonFace for the background.
 */
#include "PresetBarBasicControl.h"

#include <cmath>

#include "KRVDrawContext.h"
#include "KRVDrawRoundRect.h"
#include "KRVGuiDefaults.h"
#include "KRVRectHit.h"
#include "KRVValueGuards.h"

namespace {

constexpr KRVColor kPlate{44, 44, 47, 255};
constexpr KRVColor kWhite{255, 255, 255, 255};
constexpr KRVColor kHoverLayer{101, 101, 107, 100};
constexpr double kRadius = 4;

}  // namespace

PresetBarBasicControl::PresetBarBasicControl(const KRVRect& rect, int32_t tag) : KRVCustomControl(rect, tag, nullptr) {
  // A virtual call cannot reach a subclass from here, so a subclass with its own geometry has to
  // compute it in its own constructor.
  PresetBarBasicControl::updateGeometry();
}

void PresetBarBasicControl::updateGeometry() {
  // A rectangle less than 8 pixels wide crosses its edges, as 0 to 6 becomes 4 and 2, hence the
  // normalizing.
  innerRect = makeNormalizedRect({rect.left + 4, rect.top + 4, rect.right - 4, rect.bottom - 4});
}

KRVPoint PresetBarBasicControl::centre() const {
  return {std::floor(rect.left + (rect.right - rect.left) / 2), std::floor(rect.top + (rect.bottom - rect.top) / 2)};
}

void PresetBarBasicControl::setViewSize(const KRVRect& r) {
  KRVCustomControl::setViewSize(r);
  updateGeometry();
}

void PresetBarBasicControl::draw(KRVDrawContext*) {}

void PresetBarBasicControl::pressAndPublish() {
  pressed = 1;
  hoverCountdown = kHoverTicks;
  redraw();
  valueChanged();
  // Shows whatever the listener changed on this control during the call.
  redraw();
}

void PresetBarBasicControl::toggleAndPublish() {
  // Rounds before flipping: 0.4 counts as 0 and becomes 1, while 0.5 counts as 1 and becomes 0.
  value = krvTruncToInt(value + 0.5) != 0 ? 0.0 : 1.0;
  pressAndPublish();
}

KRVMouseResult PresetBarBasicControl::togglePress(const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  toggleAndPublish();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarBasicControl::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  if (buttons & kKRVButtonLeft) pressAndPublish();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarBasicControl::onMouseMoved(const KRVPoint&, const KRVButtonState&) {
  pressed = 0;
  // Also brings the highlight back if a press's countdown ran out with the pointer still on the
  // button.
  hovered = 1;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarBasicControl::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  pressed = 0;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarBasicControl::onMouseEntered(const KRVPoint&, const KRVButtonState&) {
  hovered = 1;
  hoverCountdown = 0;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarBasicControl::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  pressed = 0;
  hovered = 0;
  hoverCountdown = kHoverTicks;
  redraw();
  return kKRVMouseHandled;
}

bool PresetBarBasicControl::onWheel(const KRVPoint&, const float&, const KRVButtonState&) { return true; }

void PresetBarBasicControl::fadeHover() {
  if (hoverCountdown == 0) return;
  // From 30, the 30th call clears the flags and reaches 0, after which further calls do nothing.
  if (hoverCountdown == 1) {
    pressed = 0;
    hovered = 0;
    redraw();
  }
  --hoverCountdown;
}

void drawBarButtonFace(PresetBarBasicControl& control, KRVDrawContext* context) {
  if (!context) return;
  context->setLineWidth(1);
  context->setFrameColor(kPlate);
  context->setFillColor(kPlate);
  context->setFrameColor(kWhite);
  context->setFontColor(gColorBarGrey);
  // Without hover nothing is painted, but the white frame and grey font colours stay set for the
  // caller.
  if (!control.isHovered()) return;
  context->setFrameColor(kPlate);
  context->setFillColor(kPlate);
  drawRoundRect(control.getInnerRect(), kKRVDrawFilled, context, kRadius);
  // The layer is translucent, so the opaque plate beneath gives it the same tone over any
  // background.
  context->setFillColor(kHoverLayer);
  context->setFontColor(gColorBarLight);
  drawRoundRect(control.getInnerRect(), kKRVDrawFilled, context, kRadius);
}
