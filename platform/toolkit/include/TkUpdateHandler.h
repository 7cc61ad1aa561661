#pragma once
// Process-wide queue of deferred updates; the idle tick delivers them.
#include <cstdint>
#include <vector>

namespace krvtk {

class Updatable;

class UpdateHandler {
 public:
  static UpdateHandler& instance();

  // A message already queued for the object is not queued twice.
  void deferUpdate(Updatable* object, int32_t message);
  // Delivers the queued updates (of one object, or of all for null), in order.
  void triggerDeferedUpdates(Updatable* only = nullptr);
  void cancelUpdates(Updatable* object);
  int32_t getNbPending() const { return static_cast<int32_t>(queue.size()); }

 private:
  struct Pending {
    Updatable* object;
    int32_t message;
  };
  std::vector<Pending> queue;
  std::vector<Pending>* delivering = nullptr;
};

}  // namespace krvtk
