/*
 * Drives timers, X11 events and frame redraws from one loop. A pump handles pending events first,
 * then due timers, then frame updates, so changes made by the first two can be drawn in the same
 * pass. Timers and frames are held as bare pointers and must be removed before they are destroyed.
 */
#include "TkRunLoop.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

#include "TkFrame.h"
#include "TkTimer.h"
#include "X11Connection.h"

namespace krvtk {

// Never destroyed: timers released by static destructors still find it.
RunLoop& RunLoop::get() {
  static RunLoop* loop = new RunLoop();
  return *loop;
}

RunLoop::RunLoop() : clock(&steady) {}

void RunLoop::setClock(Clock* c) { clock = c ? c : &steady; }

// Adding a timer twice has no effect, so it cannot fire twice in one pass.
void RunLoop::addTimer(Timer* timer) {
  if (std::find(timers.begin(), timers.end(), timer) == timers.end()) timers.push_back(timer);
}

void RunLoop::removeTimer(Timer* timer) {
  timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

void RunLoop::addFrame(Frame* frame) {
  if (std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
}

void RunLoop::removeFrame(Frame* frame) {
  frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}

void RunLoop::fireDueTimers() {
  const uint64_t now = clock->nowMs();
  // Callbacks may stop, start or destroy timers: work on a referenced copy.
  std::vector<Timer*> due;
  for (Timer* t : timers)
    if (t->getDueTime() <= now) {
      t->remember();
      due.push_back(t);
    }
  for (Timer* t : due) {
    // An earlier callback may have stopped this timer; the reference keeps it valid for the check.
    if (t->isRunning() && std::find(timers.begin(), timers.end(), t) != timers.end()) t->fire(now);
    t->forget();
  }
}

// Returns -1 with no timers and 0 when one is overdue; a timer due at 1016 gives 16 at time 1000.
int32_t RunLoop::msUntilNextTimer() const {
  if (timers.empty()) return -1;
  const uint64_t now = clock->nowMs();
  uint64_t next = UINT64_MAX;
  for (const Timer* t : timers) next = std::min(next, t->getDueTime());
  return next <= now ? 0 : static_cast<int32_t>(std::min<uint64_t>(next - now, INT32_MAX));
}

void RunLoop::pumpEvents() {
  if (X11Connection* x = X11Connection::existing()) x->dispatchPending();
  fireDueTimers();
  std::vector<Frame*> open = frames;
  // An update may close other frames, so each is looked up in the live list before use.
  for (Frame* f : open)
    if (std::find(frames.begin(), frames.end(), f) != frames.end()) f->updateNow();
}

void RunLoop::runFor(uint32_t ms) {
  using namespace std::chrono;
  // Real time bounds the run, even when timers follow a clock set by setClock.
  const auto end = steady_clock::now() + milliseconds(ms);
  for (;;) {
    pumpEvents();
    const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
    if (left <= 0) break;
    int32_t wait = static_cast<int32_t>(left);
    const int32_t timer = msUntilNextTimer();
    // Waits at least 1 ms, so a timer that is already due does not turn the loop into a busy spin.
    if (timer >= 0) wait = std::min(wait, std::max(timer, 1));
    X11Connection* x = X11Connection::existing();
    pollfd fd{x ? x->fileDescriptor() : -1, POLLIN, 0};
    poll(x ? &fd : nullptr, x ? 1 : 0, wait);
  }
}

}  // namespace krvtk
