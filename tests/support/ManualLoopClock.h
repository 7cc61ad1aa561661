// A test clock for the toolkit's run loop (timers, double clicks), put back
// when its holder goes.
#pragma once

#include <cstdint>

#include "TkClock.h"
#include "TkRunLoop.h"

class ManualLoopClock {
 public:
  ManualLoopClock() { krvtk::RunLoop::get().setClock(&clock); }
  ~ManualLoopClock() { krvtk::RunLoop::get().setClock(nullptr); }
  ManualLoopClock(const ManualLoopClock&) = delete;
  ManualLoopClock& operator=(const ManualLoopClock&) = delete;
  void advance(uint64_t ms) { clock.advance(ms); }

 private:
  krvtk::ManualClock clock;
};
