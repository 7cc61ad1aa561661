/*
 * Tells dependents about changes, at once through changed or later through UpdateHandler.
 * Dependents are bare pointers, listed once each, and must be removed before they are destroyed.
 */
#include "TkUpdatable.h"

#include <algorithm>

#include "TkUpdateHandler.h"

namespace krvtk {

// Cancelling keeps the handler from updating a destroyed object.
Updatable::~Updatable() { UpdateHandler::instance().cancelUpdates(this); }

void Updatable::addDependent(Dependent* d) {
  if (d && std::find(dependents.begin(), dependents.end(), d) == dependents.end()) dependents.push_back(d);
}

void Updatable::removeDependent(Dependent* d) {
  dependents.erase(std::remove(dependents.begin(), dependents.end(), d), dependents.end());
}

void Updatable::changed(int32_t message) {
  // A dependent may remove itself (or others) while being told.
  remember();
  // The copy keeps the loop valid when the list changes; a dependent added meanwhile waits for the
  // next change.
  const std::vector<Dependent*> now = dependents;
  for (Dependent* d : now)
    if (std::find(dependents.begin(), dependents.end(), d) != dependents.end()) d->update(this, message);
  forget();
}

void Updatable::deferUpdate(int32_t message) { UpdateHandler::instance().deferUpdate(this, message); }

bool Updatable::isTypeOf(std::string_view name, bool askBaseClass) const {
  return name == getClassName() || (askBaseClass && name == "Updatable");
}

}  // namespace krvtk
