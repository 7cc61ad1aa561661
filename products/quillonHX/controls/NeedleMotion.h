// How a panel moves its gain-reduction needle between the meter values the
// framework pushes: each value is time-stamped, and every idle tick replays
// the step between the last two values, one update interval late, in a
// straight line. Without a newer value the needle carries on along the same
// slope until the meter's 0..1 limit stops it.
#pragma once

#include <cstdint>

class NeedleMotion {
 public:
  // A meter value that arrived at the tick count now (milliseconds).
  void push(double value, uint32_t now);
  // Both values to 0: the needle rests until new values arrive.
  void park();
  // Everything to 0, as after opening the panel.
  void clear();
  // The needle's position at this tick; the first tick after a new value
  // shows the value before it.
  double next(uint32_t now);

  double previousTarget() const { return prevTarget; }
  double lastTarget() const { return latestTarget; }

 private:
  double prevTarget = 0.0;
  double latestTarget = 0.0;
  double prevTime = 0.0;
  double latestTime = 0.0;
  bool snap = true;
};
