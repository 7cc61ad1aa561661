/*
 * Draws the bar's button face with three horizontal lines, 14 pixels wide and 4 apart, around the
 * centre.
 */
#include "PresetBarConfigMenuButton.h"

#include <initializer_list>

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"

void PresetBarConfigMenuButton::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  const KRVPoint c = centre();
  // Later calls override earlier ones: pressed beats hovered, which beats open or closed.
  context->setFrameColor(value > 0.5 ? gColorBarWhite : gColorBarGrey);
  if (hovered) context->setFrameColor(gColorBarLight);
  if (pressed) context->setFrameColor(gColorBarWhite);
  context->setLineWidth(1);
  for (double y : {c.y, c.y - 4, c.y + 4}) context->drawLine(c.x - 7, y, c.x + 7, y);
}
