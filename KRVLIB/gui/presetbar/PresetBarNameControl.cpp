/*
 * Draws the preset name on a rounded plate with a triangle at its right end. updateGeometry
 * derives the text area and both triangles from the control's rectangle, and draw picks one
 * triangle by the value.
 */
#include "PresetBarNameControl.h"

#include <cstring>

#include "KRVDrawContext.h"
#include "KRVDrawRoundRect.h"
#include "KRVFitTextToWidth.h"
#include "KRVGuiDefaults.h"

namespace {

constexpr KRVColor kPlate{223, 223, 223, 255};
constexpr KRVColor kModifiedText{100, 60, 60, 255};
constexpr KRVColor kBlack{0, 0, 0, 255};
constexpr KRVColor kWhite{255, 255, 255, 255};
constexpr double kPlateRadius = 3;

}  // namespace

PresetBarNameControl::PresetBarNameControl(const KRVRect& rect, int32_t tag) : PresetBarBasicControl(rect, tag) {
  setNameText("Default");
  // Virtual calls made by the base constructor cannot reach this override, so the first geometry
  // is computed here, naming the class.
  PresetBarNameControl::updateGeometry();
}

void PresetBarNameControl::setNameText(const char* text) {
  std::memset(nameText, 0, sizeof nameText);
  if (text) std::strncpy(nameText, text, sizeof nameText - 1);
}

void PresetBarNameControl::updateGeometry() {
  PresetBarBasicControl::updateGeometry();
  // With a right edge of 300, x0 is 286 and the triangle spans 286 to 295 with its tip at 291. The
  // heights count from the top edge, so a taller plate does not centre it.
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom, x0 = r - 14;
  textRect = {l + 15, t, r - 15, b};
  const KRVPoint down[] = {{x0, t + 8}, {x0 + 9, t + 8}, {x0 + 5, t + 14}, {x0, t + 8}};
  const KRVPoint up[] = {{x0, t + 12}, {x0 + 9, t + 12}, {x0 + 5, t + 6}, {x0, t + 12}};
  std::memcpy(closedArrow, down, sizeof down);
  std::memcpy(openArrow, up, sizeof up);
}

void PresetBarNameControl::draw(KRVDrawContext* context) {
  if (!context) return;
  context->setFrameColor(kPlate);
  context->setFillColor(kPlate);
  context->setLineWidth(1);
  drawRoundRect(rect, kKRVDrawFilledAndStroked, context, kPlateRadius);
  // Works on nameText itself, so characters cut for a narrow plate do not return when it widens;
  // setNameText has to supply them again.
  fitTextToWidth(nameText, textRect.right - textRect.left);
  context->setFont(gFontArial14);
  context->setFontColor(modified ? kModifiedText : kBlack);
  context->drawTextInRect(nameText, textRect, kKRVTextAlignCenter);
  context->setFrameColor(kBlack);
  context->setFillColor(kBlack);
  const KRVPoint* arrow = value < 0.5 ? closedArrow : openArrow;
  context->drawPolygon(arrow, 4, kKRVDrawFilledAndStroked);
  if (!hovered) return;
  context->setFillColor(kWhite);
  context->drawPolygon(arrow, 4, kKRVDrawFilledAndStroked);
}

KRVMouseResult PresetBarNameControl::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  return togglePress(buttons);
}
