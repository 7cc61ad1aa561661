/*
 * Keeps the pressed and hovered flags of a momentary button: the mouse handlers change them and
 * ask for a redraw, and draw picks the strip frame from them.
 */
#include "KRVKickButton.h"

#include "KRVDrawContext.h"
#include "KRVValueGuards.h"

KRVKickButton::KRVKickButton(const KRVRect& rect, int32_t tag)
    : KRVBaseControl(rect, tag, nullptr, kKRVViewKindKickButton), frameHeight(krvTruncToInt(rect.bottom - rect.top)) {
  value = 0.0;
}

void KRVKickButton::draw(KRVDrawContext* context) {
  if (!context || !bitmap) return;
  // Pressed wins over hovered. At a height of 20 pixels, the pressed frame starts 40 pixels down
  // the strip.
  const int32_t frame = pressed ? 2 : (hovered ? 1 : 0);
  context->drawBitmap(bitmap, rect, {0.0, double(frame) * frameHeight}, 1.0f);
}

KRVMouseResult KRVKickButton::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandledNoMoreEvents;
  pressed = true;
  value = 1.0;
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVKickButton::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  // There is no valueChanged here, so listeners hear of the press alone.
  value = 0.0;
  pressed = false;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVKickButton::onMouseEntered(const KRVPoint&, const KRVButtonState&) {
  hovered = true;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVKickButton::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hovered = false;
  redraw();
  return kKRVMouseHandled;
}
