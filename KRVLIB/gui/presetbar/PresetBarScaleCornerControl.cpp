/*
 * Draws the grip, notes a left press for the bar's idle to collect through takePress, and computes
 * the zoom of a drag. The mouse handlers never change the zoom themselves. A release that comes
 * before the idle has asked withdraws the press, so a very short click starts no drag.
 */
#include "PresetBarScaleCornerControl.h"

#include <cmath>

#include "KRVBaseEditor.h"
#include "KRVDrawContext.h"
#include "KRVZoomRule.h"

namespace {

constexpr KRVColor kShade{0, 0, 0, 50};
constexpr KRVColor kGrip{255, 255, 255, 100};

}  // namespace

double PresetBarScaleCornerControl::dragZoom(double exactZoom, const KRVPoint& mouse, const KRVPoint& dragStart,
                                             double dragStartZoom) {
  const double rx = (exactZoom * mouse.x) / dragStart.x;
  const double ry = (exactZoom * mouse.y + KRVEditorBandHeight) / dragStart.y;
  double r = std::fabs(rx - 1) > std::fabs(ry - 1) ? rx : ry;
  // A ratio of 1.5 becomes 1.51 here; one of 0.5 becomes 0.55 on the next line. A ratio of exactly
  // 1 stays as it is.
  if (r > 1) r = 1 - (1 - r) * 1.02;
  if (r < 1) r = 1 - (1 - r) * 0.9;
  double zoom = r * dragStartZoom;
  clampZoom(&zoom);
  return zoom;
}

void PresetBarScaleCornerControl::draw(KRVDrawContext* context) {
  if (!context) return;
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  context->setLineWidth(1);
  context->setFillColor(kShade);
  context->setFrameColor(kShade);
  const KRVPoint lowerHalf[] = {{l, b}, {r, b}, {r, t}, {l, b}};
  context->drawPolygon(lowerHalf, 4, kKRVDrawFilled);
  context->setLineWidth(2);
  context->setFillColor(kGrip);
  context->setFrameColor(kGrip);
  // Both ends move 4 pixels per stroke, so the six parallel lines shorten towards the bottom right
  // corner.
  for (int k = 0; k <= 5; ++k) context->drawLine(l + 4 * k, b, r, t + 4 * k);
}

KRVMouseResult PresetBarScaleCornerControl::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  pressBegan = (buttons & kKRVButtonLeft) != 0;
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarScaleCornerControl::onMouseMoved(const KRVPoint&, const KRVButtonState&) {
  return kKRVMouseHandled;
}

KRVMouseResult PresetBarScaleCornerControl::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  pressBegan = false;
  return kKRVMouseHandled;
}

bool PresetBarScaleCornerControl::takePress() {
  const bool began = pressBegan;
  pressBegan = false;
  return began;
}

// Without this override the inherited wheel handling would step the zoom.
bool PresetBarScaleCornerControl::onWheel(const KRVPoint&, const float&, const KRVButtonState&) { return true; }
