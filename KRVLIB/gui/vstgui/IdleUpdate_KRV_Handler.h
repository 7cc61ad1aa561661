// The one process-wide 33 ms timer of the editors. Each tick delivers the
// deferred updates, then runs the idle tick of every open editor in the
// order they were opened. It ticks on the GUI thread, from the toolkit's
// run loop, which the host's periodic GUI wake-up pumps.
#pragma once

#include <cstdint>

#include "TkPlatformTimer.h"
#include "TkUpdatable.h"

namespace Halcyra {

class IdleUpdate_KRV_Handler : public krvtk::Updatable, public krvtk::PlatformTimerCallback {
 public:
  static constexpr uint32_t kIntervalMs = 33;

  // Makes the handler once, unless the process-wide singletons are already
  // terminated; answers gIdleHandler.
  static IdleUpdate_KRV_Handler* initGlobalIdle();

  void onTimer(krvtk::PlatformTimer* timer) override;
  const char* getClassName() const override { return "IdleUpdate_KRV_Handler"; }
  // False when no timer could be made: then no idle ticks happen.
  bool hasTimer() const { return timer != nullptr; }

 private:
  IdleUpdate_KRV_Handler();
  ~IdleUpdate_KRV_Handler() override;

  krvtk::PlatformTimer* timer = nullptr;
};

// Runs the toolkit loop once without waiting: window events, due timers (the
// idle ticks among them), repaints. For the host's periodic GUI wake-up.
void pumpGuiLoop();

}  // namespace Halcyra

// Null until the first wrapper with the process-wide timer is made; released
// with the process-wide singletons.
extern Halcyra::IdleUpdate_KRV_Handler* gIdleHandler;
