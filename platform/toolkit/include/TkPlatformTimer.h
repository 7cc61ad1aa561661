#pragma once
// A windowless timer driven by the same RunLoop.
#include <cstdint>

#include "TkReferenceCounted.h"

namespace krvtk {

class PlatformTimer;

class PlatformTimerCallback {
 public:
  virtual ~PlatformTimerCallback() = default;
  virtual void onTimer(PlatformTimer* timer) = 0;
};

class PlatformTimer : public ReferenceCounted {
 public:
  // Started at once; null for a null callback or an interval of 0.
  static PlatformTimer* create(PlatformTimerCallback* callback, uint32_t intervalMs);
  ~PlatformTimer() override;
  void stop();
  bool isRunning() const;

 private:
  PlatformTimer(PlatformTimerCallback* callback, uint32_t intervalMs);
  class Timer* timer;
};

}  // namespace krvtk
