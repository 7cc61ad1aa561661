/*
 * Splits its row into caption and button with configRowRects and keeps both rectangles. Drawing,
 * pressing and hovering all go by the same buttonRect, so what lights up is also what publishes.
 */
#include "KRVConfigMenuKickButton.h"

#include "KRVRectHit.h"

namespace {

constexpr KRVColor kButtonPlate{44, 44, 47, 255};
constexpr KRVColor kHoverLayer{101, 101, 107, 100};
constexpr KRVColor kBright{245, 246, 249, 255};

}  // namespace

KRVConfigMenuKickButton::KRVConfigMenuKickButton(const KRVRect& rect, int32_t tag) : PresetBarBasicControl(rect, tag) {
  // The qualified name picks this class's version, since a constructor's virtual call would not
  // reach a further derived one.
  KRVConfigMenuKickButton::updateGeometry();
}

void KRVConfigMenuKickButton::updateGeometry() {
  PresetBarBasicControl::updateGeometry();
  configRowRects(rect, &captionRect, &buttonRect);
}

void KRVConfigMenuKickButton::draw(KRVDrawContext* context) {
  if (!context) return;
  drawConfigRowPlate(context, rect);
  fillConfigRect(context, buttonRect, kButtonPlate);
  drawConfigCaption(context, captionRect, caption);
  context->drawTextInRect(buttonText, buttonRect, kKRVTextAlignCenter);
  // The hover layer is painted over the button, so its text has to be drawn a second time on top,
  // now in the bright colour.
  if (!hovered) return;
  context->setFontColor(kBright);
  fillConfigRect(context, buttonRect, kHoverLayer);
  context->drawTextInRect(buttonText, buttonRect, kKRVTextAlignCenter);
}

KRVMouseResult KRVConfigMenuKickButton::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandled;
  pressed = 1;
  hoverCountdown = kHoverTicks;
  redraw();
  if (krvContains(buttonRect, where)) {
    value = 1;
    valueChanged();
  } else {
    value = 0;  // the caption half opens nothing
  }
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVConfigMenuKickButton::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  PresetBarBasicControl::onMouseMoved(where, buttons);
  // Set after the base handler, so this narrower test has the last word.
  hovered = krvContains(buttonRect, where);
  return kKRVMouseHandled;
}
