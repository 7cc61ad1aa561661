/*
 * Keeps the last two time-stamped values and a snap flag, which push raises and the following next
 * call clears by answering the older value.
 */
#include "NeedleMotion.h"

void NeedleMotion::push(double value, uint32_t now) {
  prevTarget = latestTarget;
  prevTime = latestTime;
  latestTarget = value;
  latestTime = double(now);
  snap = true;
}

void NeedleMotion::park() {
  prevTarget = 0.0;
  latestTarget = 0.0;
  snap = true;
}

void NeedleMotion::clear() {
  prevTarget = latestTarget = prevTime = latestTime = 0.0;
  snap = true;
}

double NeedleMotion::next(uint32_t now) {
  if (snap) {
    snap = false;
    return prevTarget;
  }
  const double interval = latestTime - prevTime;
  if (interval <= 0) return prevTarget;
  const double t = double(now);
  const double elapsed = t > latestTime ? t - latestTime : interval;
  // With 0.2 at 1000 and 0.4 at 1050, tick 1075 gives 0.2 + 0.2 * 25 / 50 = 0.3.
  return prevTarget + (latestTarget - prevTarget) * elapsed / interval;
}
