/*
 * Shows the zoom as a percentage and turns wheel steps, reset clicks and menu picks into zoom
 * requests. A request sets zoomPending, changes and limits zoom, then calls valueChanged, in that
 * order. The way back is setZoomLabel, which stores the zoom, writes the text and clears the flag,
 * so until it runs the label keeps its former percentage. The inherited value is separate: it
 * tells draw whether to paint the halo.
 */
#include "PresetBarScaleMenuButton.h"

#include <cstdio>

#include "KRVDrawContext.h"
#include "KRVGuiCommandTag.h"
#include "KRVGuiDefaults.h"
#include "KRVValueGuards.h"
#include "KRVZoomRule.h"
#include "PresetBarScaleOptionMenuHandler.h"

namespace {

constexpr double kNotch = 0.05;
constexpr double kFineNotch = 0.1 * 0.1;  // 0.010000000000000002, as the product gives it
constexpr KRVColor kHalo{208, 224, 238, 30};
constexpr KRVColor kPlain{184, 184, 184, 255};
constexpr KRVColor kHovered{219, 219, 219, 255};
constexpr KRVColor kPressed{250, 250, 250, 255};
// The label drawn around itself, two pixels out and then one, while the menu is open.
constexpr KRVPoint kHaloOffsets[] = {{2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}, {-2, -2}, {0, -2}, {2, -2},
                                     {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

PresetBarScaleMenuButton::PresetBarScaleMenuButton(const KRVRect& rect) : PresetBarMenuButton(rect, kTagZoom) {
  setLabel("100%");
  font = gFontArial14;
  value = 0;
}

void PresetBarScaleMenuButton::setZoomLabel(double z) {
  zoom = z;
  char text[kLabelBytes];
  // The half turns truncation into rounding: 0.29 x 100 gives 28.999999999999996, which would
  // otherwise show as 28%.
  std::snprintf(text, sizeof text, "%d%%", krvTruncToInt(z * 100 + 0.5));
  setLabel(text);
  zoomPending = 0;
}

void PresetBarScaleMenuButton::stepZoom(double step, bool fine) {
  // Must be set before valueChanged, as a zoom published without it is not applied. A step of 0
  // publishes the current zoom again.
  zoomPending = 1;
  zoom += step * (fine ? kFineNotch : kNotch);
  clampZoom(&zoom);
  valueChanged();
  redraw();
}

void PresetBarScaleMenuButton::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  if (font) context->setFont(font);
  if (value > 0.5) {
    context->setFontColor(kHalo);
    for (const KRVPoint& d : kHaloOffsets) {
      context->drawTextInRect(label, {rect.left + d.x, rect.top + d.y, rect.right + d.x, rect.bottom + d.y},
                              kKRVTextAlignCenter);
    }
    context->setFontColor(gColorBarWhite);
    context->drawTextInRect(label, rect, kKRVTextAlignCenter);
  } else {
    context->setFontColor(kPlain);
  }
  // Pressed is tested last and so wins over hovered. With neither set, an open menu keeps the
  // white set above.
  if (hovered) context->setFontColor(kHovered);
  if (pressed) context->setFontColor(kPressed);
  context->drawTextInRect(label, rect, kKRVTextAlignCenter);
}

KRVMouseResult PresetBarScaleMenuButton::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (buttons & (kKRVButtonDoubleClick | kKRVButtonAlt | kKRVButtonControl)) {
    zoomPending = 1;
    value = 0;
    zoom = 1.0;
    clampZoom(&zoom);
    valueChanged();
    redraw();
    if (optionMenuHandler) optionMenuHandler->closePopup();
    return kKRVMouseMoveHandledNoMoreEvents;
  }
  zoomPending = 0;
  if (buttons & kKRVButtonLeft) toggleAndPublish();  // publishes no zoom: nothing is pending
  if (optionMenuHandler) optionMenuHandler->onMouseDown(where, buttons);
  return kKRVMouseHandled;
}

bool PresetBarScaleMenuButton::onWheel(const KRVPoint&, const float& distance, const KRVButtonState& buttons) {
  // Turns beyond 0.1 count as one whole notch, so 3.0 moves zoom by 0.05; a smaller one scales, so
  // 0.05 moves it by 0.0025.
  const double step = distance > 0.1f ? 1.0 : (distance < -0.1f ? -1.0 : double(distance));
  stepZoom(step, (buttons & kKRVButtonShift) != 0);
  return true;
}
