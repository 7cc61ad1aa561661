#pragma once
// An object others depend on: it marks itself changed and its dependents get
// update calls, at once (changed) or when the UpdateHandler is asked (deferUpdate).
#include <cstdint>
#include <string_view>
#include <vector>

#include "TkReferenceCounted.h"

namespace krvtk {

class Updatable;

class Dependent {
 public:
  virtual ~Dependent() = default;
  virtual void update(Updatable* changedObject, int32_t message) = 0;
};

class Updatable : public ReferenceCounted {
 public:
  ~Updatable() override;  // drops its pending updates

  void addDependent(Dependent* dependent);
  void removeDependent(Dependent* dependent);
  int32_t getNbDependents() const { return static_cast<int32_t>(dependents.size()); }
  void changed(int32_t message);      // tells the dependents now
  void deferUpdate(int32_t message);  // queued in the UpdateHandler

  // Run-time type name; isTypeOf also accepts "Updatable" when asked for bases.
  virtual const char* getClassName() const { return "Updatable"; }
  virtual bool isTypeOf(std::string_view name, bool askBaseClass = true) const;

 private:
  std::vector<Dependent*> dependents;
};

}  // namespace krvtk
