#include "IdleUpdate_KRV_Handler.h"

#include "KRVOpenEditorList.h"
#include "TkRunLoop.h"
#include "TkSingletons.h"
#include "TkUpdateHandler.h"

Halcyra::IdleUpdate_KRV_Handler* gIdleHandler = nullptr;

namespace Halcyra {

IdleUpdate_KRV_Handler* IdleUpdate_KRV_Handler::initGlobalIdle() {
  if (gIdleHandler || krvtk::Singletons::isTerminated()) return gIdleHandler;
  krvtk::UpdateHandler::instance();
  // Marking a view dirty in this toolkit always repaints it at once, so the
  // editors need no frame idle of their own.
  gIdleHandler = new IdleUpdate_KRV_Handler();
  krvtk::Singletons::add(gIdleHandler);
  return gIdleHandler;
}

IdleUpdate_KRV_Handler::IdleUpdate_KRV_Handler() : timer(krvtk::PlatformTimer::create(this, kIntervalMs)) {}

IdleUpdate_KRV_Handler::~IdleUpdate_KRV_Handler() {
  if (timer) timer->forget();
  timer = nullptr;
  if (gIdleHandler == this) gIdleHandler = nullptr;
}

void IdleUpdate_KRV_Handler::onTimer(krvtk::PlatformTimer*) {
  krvtk::UpdateHandler::instance().triggerDeferedUpdates();
  gOpenEditors.idleAll();
}

void pumpGuiLoop() { krvtk::RunLoop::get().pumpEvents(); }

}  // namespace Halcyra
