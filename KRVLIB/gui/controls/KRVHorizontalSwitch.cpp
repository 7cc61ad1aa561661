#include "KRVHorizontalSwitch.h"

#include "KRVDrawContext.h"
#include "KRVValueGuards.h"

namespace {

// The value of the position nearest to v.
double snapped(double v, int32_t positions) {
  const int32_t last = positions - 1;
  return krvClampUnit(double(krvTruncToInt(last * v + 0.5)) / last);
}

}  // namespace

KRVHorizontalSwitch::KRVHorizontalSwitch(const KRVRect& r, int32_t t, KRVBitmap* b)
    : KRVBaseControl(r, t, b, kKRVViewKindHorizontalSwitch) {}

void KRVHorizontalSwitch::draw(KRVDrawContext* context) {
  if (!context || !bitmap) return;
  const int32_t frame = positionCount >= 1 ? krvTruncToInt((positionCount - 1) * value + 0.5) : 0;
  context->drawBitmap(bitmap, rect, {0.0, double(frame) * krvTruncToInt(rect.bottom - rect.top)}, 1.0f);
}

KRVMouseResult KRVHorizontalSwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (buttons & (kKRVButtonControl | kKRVButtonAlt)) {
    restoreDefault();
    return kKRVMouseHandledNoMoreEvents;
  }
  positionWidth = positionCount > 0 ? double(krvTruncToInt(rect.right - rect.left)) / positionCount : 0;
  if (!canPlacePositions()) return kKRVMouseNotHandled;
  beginEdit();
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVHorizontalSwitch::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft) || !canPlacePositions()) return kKRVMouseNotHandled;
  const int32_t p = krvTruncToInt((where.x - rect.left) / positionWidth);
  value = krvClampUnit(double(p) / (positionCount - 1));
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVHorizontalSwitch::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  endEdit();
  return kKRVMouseHandled;
}

bool KRVHorizontalSwitch::onWheel(const KRVPoint&, const float& distance, const KRVButtonState&) {
  if (positionCount < 2) return true;
  beginEdit();
  const double step = 1.0 / (positionCount - 1);
  if (distance > 0.1f) {
    value += step;  // away from the user: one position to the right
  } else if (distance < -0.1f) {
    value -= step;
  }
  value = snapped(value, positionCount);
  valueChanged();
  endEdit();
  redraw();
  return true;
}
