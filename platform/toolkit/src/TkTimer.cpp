#include "TkTimer.h"

#include "TkRunLoop.h"

namespace krvtk {

Timer::Timer(Callback cb, uint32_t intervalMs, bool startNow) : callback(std::move(cb)), interval(intervalMs) {
  if (startNow) start();
}

Timer::~Timer() { stop(); }

bool Timer::start() {
  if (interval == 0) return false;
  // Starting a running timer only moves its due time.
  due = RunLoop::get().nowMs() + interval;
  if (!running) {
    running = true;
    RunLoop::get().addTimer(this);
  }
  return true;
}

void Timer::stop() {
  if (!running) return;
  running = false;
  RunLoop::get().removeTimer(this);
}

void Timer::setInterval(uint32_t ms) {
  interval = ms;
  if (running) {
    if (ms == 0)
      stop();
    else
      due = RunLoop::get().nowMs() + ms;
  }
}

void Timer::fire(uint64_t now) {
  // The next tick follows this one's due time, so a loop that wakes late
  // keeps the period on average; one more than a period late starts again
  // from now instead of firing the missed ticks in a burst.
  const bool farBehind = now > due && now - due > interval;
  due = (farBehind ? now : due) + interval;
  if (callback) callback(this);
}

}  // namespace krvtk
