#pragma once
// The one event loop of the GUI thread: X events of every open window, timers
// and repaints. The host pumps it; it starts no threads.
#include <cstdint>
#include <vector>

#include "TkClock.h"

namespace krvtk {

class Frame;
class Timer;

class RunLoop {
 public:
  static RunLoop& get();

  // Handles pending window events, fires due timers and repaints dirty frames; never waits.
  void pumpEvents();
  // Pumps for ms milliseconds of real time, waiting for events in between.
  void runFor(uint32_t ms);

  // null restores the steady clock. The clock is not owned.
  void setClock(Clock* clock);
  uint64_t nowMs() const { return clock->nowMs(); }

  void addTimer(Timer* timer);
  void removeTimer(Timer* timer);
  void addFrame(Frame* frame);
  void removeFrame(Frame* frame);
  int32_t getNbTimers() const { return static_cast<int32_t>(timers.size()); }

 private:
  RunLoop();
  void fireDueTimers();
  int32_t msUntilNextTimer() const;
  SteadyClock steady;
  Clock* clock;
  std::vector<Timer*> timers;
  std::vector<Frame*> frames;
};

}  // namespace krvtk
