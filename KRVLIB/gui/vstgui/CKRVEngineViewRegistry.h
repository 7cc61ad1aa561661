// What the toolkit tree does not own and a closing editor must still
// release: the container handles made for an engine, and the control views
// taken out of that engine's containers (each held here with one reference
// until it is added again).
#pragma once

#include <cstddef>

class KRVMasterGraphicalEngine;

namespace krvtk {
class View;
}

namespace Halcyra {

class CKRVViewContainerWrapper;

class CKRVEngineViewRegistry {
 public:
  static void addHandle(CKRVViewContainerWrapper* handle);
  static void removeHandle(CKRVViewContainerWrapper* handle);
  // Takes over one reference on a view that has no parent.
  static void parkView(KRVMasterGraphicalEngine* engine, krvtk::View* view);
  // Hands the parked reference back; false when the view is not parked.
  static bool unparkView(krvtk::View* view);
  // Deletes the engine's handles and releases its parked views (and with
  // them their controls). For the end of an editor's close.
  static void releaseAll(KRVMasterGraphicalEngine* engine);

  static size_t handleCount(KRVMasterGraphicalEngine* engine);
  static size_t parkedCount(KRVMasterGraphicalEngine* engine);
};

}  // namespace Halcyra
