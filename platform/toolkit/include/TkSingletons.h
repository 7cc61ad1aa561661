#pragma once
// Process-wide objects released together at terminate (library unload).
#include "TkReferenceCounted.h"

namespace krvtk {

class Singletons {
 public:
  // Takes over one reference; released by terminate.
  static void add(ReferenceCounted* object);
  static void terminate();
  static bool isTerminated();
};

}  // namespace krvtk
