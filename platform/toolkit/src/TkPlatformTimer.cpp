/*
 * Passes the ticks of an owned Timer to a callback object, which must outlive the running timer.
 */
#include "TkPlatformTimer.h"

#include "TkTimer.h"

namespace krvtk {

PlatformTimer* PlatformTimer::create(PlatformTimerCallback* callback, uint32_t intervalMs) {
  if (!callback || intervalMs == 0) return nullptr;
  return new PlatformTimer(callback, intervalMs);
}

PlatformTimer::PlatformTimer(PlatformTimerCallback* callback, uint32_t intervalMs)
    : timer(new Timer([this, callback](Timer*) { callback->onTimer(this); }, intervalMs)) {}

PlatformTimer::~PlatformTimer() {
  // The timer's lambda holds this, so it must stop even if another reference keeps the Timer
  // alive.
  timer->stop();
  timer->forget();
}

void PlatformTimer::stop() { timer->stop(); }

bool PlatformTimer::isRunning() const { return timer->isRunning(); }

}  // namespace krvtk
