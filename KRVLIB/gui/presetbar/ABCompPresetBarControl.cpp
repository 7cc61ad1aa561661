/*
 * Draws a two-letter toggle around the centre of its button and turns a press into a shared
 * togglePress. The text boxes are computed ahead of drawing, so they must be refreshed whenever
 * the rectangle changes. Drawing then only reads them, together with the hover state and the
 * value.
 */
#include "ABCompPresetBarControl.h"

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"

ABCompPresetBarControl::ABCompPresetBarControl(const KRVRect& rect, int32_t tag) : PresetBarBasicControl(rect, tag) {
  // The base constructor cannot reach this override, so the boxes are filled here.
  ABCompPresetBarControl::updateGeometry();
}

void ABCompPresetBarControl::updateGeometry() {
  PresetBarBasicControl::updateGeometry();
  const KRVPoint c = centre();
  abBox = {c.x - 26, c.y - 9, c.x + 26, c.y + 9};
  letterARect = {c.x - 26, c.y - 10, c.x, c.y + 8};
  slashRect = {c.x - 1, c.y - 9, c.x + 1, c.y + 9};
  letterBRect = {c.x + 1, c.y - 10, c.x + 26, c.y + 8};
}

void ABCompPresetBarControl::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  context->setLineWidth(1);
  context->setFont(gFontArial14);
  context->setFontColor(hovered ? gColorBarLight : gColorBarGrey);
  context->drawTextInRect("A", letterARect, kKRVTextAlignCenter);
  context->drawTextInRect("/", slashRect, kKRVTextAlignCenter);
  context->drawTextInRect("B", letterBRect, kKRVTextAlignCenter);
  context->setFontColor(gColorBarWhite);
  // A value of exactly 0.5 counts as B. The white letter goes over the grey one in the same box,
  // so it must be drawn last.
  const bool a = value < 0.5;
  context->drawTextInRect(a ? "A" : "B", a ? letterARect : letterBRect, kKRVTextAlignCenter);
}

KRVMouseResult ABCompPresetBarControl::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  return togglePress(buttons);
}
