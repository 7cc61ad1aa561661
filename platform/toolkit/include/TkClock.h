#pragma once
// Milliseconds for timers and double clicks; tests replace it.
#include <cstdint>

namespace krvtk {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t nowMs() const = 0;
};

class SteadyClock : public Clock {
 public:
  uint64_t nowMs() const override;
};

class ManualClock : public Clock {
 public:
  uint64_t nowMs() const override { return now; }
  void advance(uint64_t ms) { now += ms; }
  void set(uint64_t ms) { now = ms; }

 private:
  uint64_t now = 1000;
};

}  // namespace krvtk
