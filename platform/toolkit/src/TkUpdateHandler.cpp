#include "TkUpdateHandler.h"

#include <algorithm>

#include "TkUpdatable.h"

namespace krvtk {

// Never destroyed: objects released by static destructors still find it.
UpdateHandler& UpdateHandler::instance() {
  static UpdateHandler* handler = new UpdateHandler();
  return *handler;
}

void UpdateHandler::deferUpdate(Updatable* object, int32_t message) {
  if (!object) return;
  for (const Pending& p : queue)
    if (p.object == object && p.message == message) return;
  queue.push_back({object, message});
}

void UpdateHandler::cancelUpdates(Updatable* object) {
  queue.erase(std::remove_if(queue.begin(), queue.end(), [object](const Pending& p) { return p.object == object; }),
              queue.end());
  if (delivering)
    for (Pending& p : *delivering)
      if (p.object == object) p.object = nullptr;
}

void UpdateHandler::triggerDeferedUpdates(Updatable* only) {
  // Deliver what is queued now; updates queued meanwhile wait for the next call.
  std::vector<Pending> batch;
  std::vector<Pending> rest;
  for (const Pending& p : queue) (only && p.object != only ? rest : batch).push_back(p);
  queue.swap(rest);
  std::vector<Pending>* outer = delivering;
  delivering = &batch;
  for (size_t i = 0; i < batch.size(); ++i) {
    Updatable* object = batch[i].object;
    if (!object) continue;  // destroyed by an earlier update
    object->remember();
    object->changed(batch[i].message);
    object->forget();
  }
  delivering = outer;
}

}  // namespace krvtk
