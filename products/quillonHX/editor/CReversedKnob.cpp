/*
 * Lowers the value when the mouse is dragged up or right, or when the wheel distance is positive.
 * Results are clamped, and a NaN leaves the old value in place.
 */
#include "CReversedKnob.h"

#include <cmath>

#include "KRVValueGuards.h"

KRVMouseResult CReversedKnob::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft) || !editing) return kKRVMouseNotHandled;  // no drag begun by a press
  // Sideways movement counts half: 10 right and 5 up give d = 10.
  const float d = float((where.x - dragStartPoint.x) / 2 + (dragStartPoint.y - where.y));
  if (buttons != dragStartButtons) {
    // A modifier changed: the speed changes from here on, without a jump.
    activeDragRange = (buttons & kKRVButtonShift) ? fineDragRange : dragRange;
    const float c = float((maxValue - minValue) / activeDragRange);
    // Shifting the start by d times the change in speed keeps start - d * coefficient the same at
    // this point.
    dragStartValue += d * (c - dragCoefficient);
    dragCoefficient = c;
    dragStartButtons = buttons;
  }
  const double next = krvClampUnit(dragStartValue - d * dragCoefficient);
  if (!std::isnan(next)) value = next;
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

bool CReversedKnob::onWheel(const KRVPoint&, const float& distance, const KRVButtonState& buttons) {
  // Distances beyond 0.1 count as one step whatever their size; smaller ones scale the step.
  const double direction = distance > 0.1f ? 1.0 : (distance < -0.1f ? -1.0 : double(distance));
  double step = wheelStep;
  if (buttons & kKRVButtonShift) step *= fineWheelFactor;
  const double next = krvClampUnit(value - direction * step);
  if (!std::isnan(next)) value = next;
  valueChanged();
  redraw();
  return true;
}
