/*
 * Turns drags and wheel notches into a value from 0 to 1 and picks the film-strip frame that shows
 * it. A press opens an edit and records an anchor, moves work out the value, and the release
 * closes the edit. In linear mode a move measures from the anchor and not from the previous move,
 * so rounding does not pile up; in circular mode the pointer's angle gives the value directly.
 * Changes are published before the redraw is requested.
 */
#include "KRVAnimKnob.h"

#include <cmath>
#include <numbers>

#include "KRVDrawContext.h"
#include "KRVProductHooks.h"
#include "KRVValueGuards.h"

uint32_t gKnobMode = 0;

namespace {

// A parameter that reports no steps is treated as having 1000.
double stepCount(int32_t steps) { return steps > 0 ? double(steps) : 1000.0; }

}  // namespace

KRVAnimKnob::KRVAnimKnob(const KRVRect& r, int32_t t, KRVBitmap* b, int32_t frames, int32_t columns)
    : KRVBaseControl(r, t, b, kKRVViewKindAnimKnob), frameCount(frames) {
  const double fine = stepCount(getParameterSteps(t));
  const double coarse = stepCount(getParameterCoarseSteps(t));
  wheelStep = 1.0 / coarse;
  // With 20 coarse and 200 fine steps, a notch moves 0.05 and a notch with shift 0.05 * 0.1 =
  // 0.005.
  fineWheelFactor = coarse / fine;
  if (columns < 1) columns = 1;
  // Rounds up so that a partly filled last column still fits: 31 frames in 2 columns need 16 rows.
  rowCount = frames > 0 ? (frames + columns - 1) / columns : 0;
  if (bitmap && frameCount != 0 && rowCount > 0) {
    frameHeight = krvTruncToInt(bitmap->getHeight() / rowCount + 0.5);
    frameWidth = krvTruncToInt(bitmap->getWidth() / columns + 0.5);
  } else {
    // Without a usable strip the control's own rectangle stands in for the frame size.
    frameHeight = krvTruncToInt(rect.bottom - rect.top);
    frameWidth = krvTruncToInt(rect.right - rect.left);
  }
}

KRVPoint KRVAnimKnob::frameOffset() const {
  if (value < 0.0 || frameHeight <= 0 || rowCount <= 0) return {0, 0};
  // Rounds to the nearest frame. With 31 frames in 16 rows, a value of 1 gives frame 30, which is
  // column 1, row 14.
  const int32_t i = krvTruncToInt((frameCount - 1) * value + 0.5);
  return {double(i / rowCount) * frameWidth, double(i % rowCount) * frameHeight};
}

void KRVAnimKnob::draw(KRVDrawContext* context) {
  if (!context) return;
  if (bitmap) context->drawBitmap(bitmap, rect, frameOffset(), 1.0f);
}

KRVMouseResult KRVAnimKnob::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (buttons & (kKRVButtonControl | kKRVButtonAlt | kKRVButtonDoubleClick)) {
    restoreDefault();
    return kKRVMouseHandledNoMoreEvents;
  }
  beginEdit();
  dragStartValue = value;
  dragStartButtons = buttons;
  activeDragRange = dragRange;
  halfRange = (maxValue - minValue) * 0.5;
  dragCoefficient = (maxValue - minValue) / activeDragRange;
  if (gKnobMode == 0) {
    // The range has to be chosen before the coefficient is computed again below: shift lowers the
    // speed from 1/300 to 1/1500 per pixel with the default ranges.
    if (buttons & kKRVButtonShift) activeDragRange = fineDragRange;
    dragStartPoint = where;
    dragCoefficient = (maxValue - minValue) / activeDragRange;
  } else {
    lastAngleValue = valueFromAngle({where.x - rect.left, where.y - rect.top});
  }
  // Handles the press as a first move. In linear mode the distance is 0 and the value stays; in
  // circular mode the knob jumps to the pointer's angle.
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVAnimKnob::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  // Moves with the button held after a press that began no drag (a reset)
  // still arrive; they must not drag from an old anchor.
  if (!(buttons & kKRVButtonLeft) || !editing) return kKRVMouseNotHandled;
  if (gKnobMode == 0) {
    // Right and up both raise the value, and the two distances add up.
    const double d = (where.x - dragStartPoint.x) + (dragStartPoint.y - where.y);
    if (buttons != dragStartButtons) {
      // A modifier changed: re-anchor so the speed changes from here on, without a jump.
      activeDragRange = (buttons & kKRVButtonShift) ? fineDragRange : dragRange;
      const double c = (maxValue - minValue) / activeDragRange;
      // d still counts from the original point, so the anchor absorbs the difference. At d = 30,
      // going from 1/300 to 1/1500 adds 0.08, and 0.08 + 30/1500 equals the old 30/300.
      dragStartValue += d * (dragCoefficient - c);
      dragCoefficient = c;
      dragStartButtons = buttons;
    }
    const double next = krvClampUnit(dragStartValue + d * dragCoefficient);
    if (!std::isnan(next)) value = next;  // a drag range of 0 set by the creator
  } else {
    const double v = valueFromAngle({where.x - rect.left, where.y - rect.top});
    if (std::isnan(v)) {
      // A knob too small to have a radius: the value stays.
    } else if (lastAngleValue - v > halfRange) {
      // A leap of more than half the range means the pointer crossed the gap at the bottom, for
      // example from 0.9 to 0.1. lastAngleValue is kept, so the knob stays at this end until the
      // pointer comes back near the old angle.
      value = maxValue;
    } else if (v - lastAngleValue > halfRange) {
      value = minValue;
    } else {
      value = v;
      lastAngleValue = v;
    }
  }
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVAnimKnob::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  // Until the edit is closed, setValue ignores values from outside.
  endEdit();
  return kKRVMouseHandled;
}

bool KRVAnimKnob::onWheel(const KRVPoint&, const float& distance, const KRVButtonState& buttons) {
  // Anything beyond 0.1 counts as one whole notch, however large; smaller distances scale the
  // step, so 0.05 moves a twentieth of it.
  const double d = distance > 0.1f ? 1.0 : (distance < -0.1f ? -1.0 : double(distance));
  beginEdit();
  double step = wheelStep;
  if (buttons & kKRVButtonShift) step *= fineWheelFactor;
  const double next = krvClampUnit(value + d * step);
  if (!std::isnan(next)) value = next;
  valueChanged();
  endEdit();
  redraw();
  return true;
}

double KRVAnimKnob::valueFromAngle(const KRVPoint& p) const {
  using std::numbers::pi;
  const double w = rect.right - rect.left;
  const double h = rect.bottom - rect.top;
  // Each axis is scaled by its own radius, less 3 pixels, so a rectangle that is not square still
  // works.
  const double nx = (p.x - w / 2) / (w / 2 - 3);
  const double ny = (p.y - h / 2) / (h / 2 - 3);
  // y grows downwards, so the top is -pi/2, which becomes 0 after wrapping and returns 0.5. A
  // point to the right becomes pi/2 and returns 1/3 + 0.5, about 0.83.
  double a = std::atan2(ny, nx) - 3 * pi / 2;
  while (a >= pi) a -= 2 * pi;
  while (a < -pi) a += 2 * pi;
  // The quarter circle at the bottom lies outside the travel: its right half gives 1 and its left
  // half 0.
  if (a > 3 * pi / 4) return 1.0;
  if (a < -3 * pi / 4) return 0.0;
  return a / (3 * pi / 2) + 0.5;
}
