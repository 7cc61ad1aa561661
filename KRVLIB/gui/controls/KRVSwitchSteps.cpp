/*
 * Converts between a switch's value in 0..1 and its position number, p / (positions - 1), for
 * drawing, pointing and the wheel.
 */
#include "KRVSwitchSteps.h"

#include "KRVDrawContext.h"
#include "KRVValueGuards.h"

void krvDrawSwitchFrame(KRVDrawContext* context, KRVBitmap* bitmap, const KRVRect& rect, double value,
                        int32_t positions) {
  if (!context || !bitmap) return;
  const int32_t frame = positions >= 1 ? krvTruncToInt((positions - 1) * value + 0.5) : 0;
  context->drawBitmap(bitmap, rect, {0.0, double(frame) * krvTruncToInt(rect.bottom - rect.top)}, 1.0f);
}

double krvSwitchValueAt(double offset, double size, int32_t positions) {
  // A pointer dragged outside the switch gives a position beyond the ends, which the clamp brings
  // back.
  const int32_t p = krvTruncToInt(offset / size);
  return krvClampUnit(double(p) / (positions - 1));
}

double krvSwitchWheelValue(double value, int32_t positions, float distance, bool awayIsLarger) {
  const int32_t last = positions - 1;
  const double step = awayIsLarger ? 1.0 / last : -1.0 / last;
  if (distance > 0.1f) {
    value += step;
  } else if (distance < -0.1f) {
    value -= step;
  }
  // With five positions, 0.3 plus a step of 0.25 is 0.55, which snaps to position 2, or 0.5.
  return krvClampUnit(double(krvTruncToInt(last * value + 0.5)) / last);
}
