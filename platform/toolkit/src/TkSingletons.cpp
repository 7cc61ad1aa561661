/*
 * Holds a reference to each added object until terminate releases them, last added first. Later
 * additions are released at once.
 */
#include "TkSingletons.h"

#include <vector>

namespace krvtk {

namespace {
struct Registry {
  std::vector<ReferenceCounted*> objects;
  bool terminated = false;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void Singletons::add(ReferenceCounted* object) {
  if (!object) return;
  if (registry().terminated) {
    object->forget();
    return;
  }
  registry().objects.push_back(object);
}

void Singletons::terminate() {
  Registry& r = registry();
  // Set before the loop, so an object added while another is being released does not join the
  // list.
  r.terminated = true;
  while (!r.objects.empty()) {
    ReferenceCounted* o = r.objects.back();
    r.objects.pop_back();
    o->forget();
  }
}

bool Singletons::isTerminated() { return registry().terminated; }

}  // namespace krvtk
