#pragma once
// A repeating timer run by the RunLoop on the GUI thread.
#include <cstdint>
#include <functional>

#include "TkReferenceCounted.h"

namespace krvtk {

class Timer : public ReferenceCounted {
 public:
  using Callback = std::function<void(Timer*)>;
  Timer(Callback callback, uint32_t intervalMs, bool startNow = true);
  ~Timer() override;

  bool start();  // false for an interval of 0
  void stop();
  bool isRunning() const { return running; }
  void setInterval(uint32_t ms);
  uint32_t getInterval() const { return interval; }

  // RunLoop side.
  uint64_t getDueTime() const { return due; }
  void fire(uint64_t now);

 private:
  Callback callback;
  uint32_t interval;
  uint64_t due = 0;
  bool running = false;
};

}  // namespace krvtk
