/*
 * Keeps a private copy of the label and draws it centred over the bar's button face, coloured by
 * the press and hover state.
 */
#include "PresetBarLabelButton.h"

#include <cstring>

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"

PresetBarLabelButton::PresetBarLabelButton(const KRVRect& rect, int32_t tag) : PresetBarBasicControl(rect, tag) {}

void PresetBarLabelButton::setLabel(const char* text) {
  // Clearing first and copying one byte less than the size keeps the label terminated, and a null
  // text leaves it empty.
  std::memset(label, 0, sizeof label);
  if (text) std::strncpy(label, text, sizeof label - 1);
}

void PresetBarLabelButton::drawLabel(KRVDrawContext* context, const KRVRect& where) {
  if (font) context->setFont(font);
  context->setFontColor(pressed ? gColorBarWhite : (hovered ? gColorBarLight : gColorBarGrey));
  context->drawTextInRect(label, where, kKRVTextAlignCenter);
}

void PresetBarLabelButton::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  drawLabel(context, {rect.left, rect.top - 1, rect.right, rect.bottom - 1});
}

KRVMouseResult PresetBarLabelButton::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  // Other buttons change nothing, yet the press still counts as handled.
  if (buttons & kKRVButtonLeft) toggleAndPublish();
  return kKRVMouseHandled;
}
