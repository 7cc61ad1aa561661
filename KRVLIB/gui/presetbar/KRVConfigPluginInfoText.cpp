/*
 * Draws caption and text with no hover layer, so the row looks the same under the mouse.
 */
#include "KRVConfigPluginInfoText.h"

#include "KRVGuiDefaults.h"

void KRVConfigPluginInfoText::draw(KRVDrawContext* context) {
  if (!context) return;
  drawConfigRowPlate(context, rect);
  drawConfigCaption(context, captionRect, caption);
  context->setFont(gFontInfoArial10);
  context->drawTextInRect(buttonText, buttonRect, kKRVTextAlignCenter);
}
