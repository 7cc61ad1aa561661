/*
 * Keeps two process-wide lists, one of container handles and one of parked control views, with raw
 * pointers in both. Handles enter and leave through their own constructor and destructor; a view
 * enters when a container gives it up and leaves when one takes it back. A parked entry stands for
 * one reference, a handle entry for none. releaseAll ends both kinds for one engine and leaves
 * other engines' entries alone.
 */
#include "CKRVEngineViewRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "CKRVViewContainerWrapper.h"
#include "TkView.h"

namespace Halcyra {

namespace {

struct ParkedView {
  KRVMasterGraphicalEngine* engine;
  krvtk::View* view;
};

// Never destroyed, so a handle deleted by a static destructor still finds its list.
std::vector<CKRVViewContainerWrapper*>& handles() {
  static auto* list = new std::vector<CKRVViewContainerWrapper*>();
  return *list;
}

std::vector<ParkedView>& parked() {
  static auto* list = new std::vector<ParkedView>();
  return *list;
}

}  // namespace

void CKRVEngineViewRegistry::addHandle(CKRVViewContainerWrapper* handle) { handles().push_back(handle); }

// A handle that is not listed leaves the list unchanged.
void CKRVEngineViewRegistry::removeHandle(CKRVViewContainerWrapper* handle) {
  auto& list = handles();
  list.erase(std::remove(list.begin(), list.end(), handle), list.end());
}

void CKRVEngineViewRegistry::parkView(KRVMasterGraphicalEngine* engine, krvtk::View* view) {
  parked().push_back({engine, view});
}

// The search goes by view alone, so a view parked under one engine can be taken back through
// another engine's container. After true the caller owns the reference.
bool CKRVEngineViewRegistry::unparkView(krvtk::View* view) {
  auto& list = parked();
  auto it = std::find_if(list.begin(), list.end(), [view](const ParkedView& p) { return p.view == view; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void CKRVEngineViewRegistry::releaseAll(KRVMasterGraphicalEngine* engine) {
  // Collected first: deleting a handle or a view changes the lists.
  std::vector<CKRVViewContainerWrapper*> doomedHandles;
  for (CKRVViewContainerWrapper* h : handles()) {
    if (h->getEngine() == engine) doomedHandles.push_back(h);
  }
  for (CKRVViewContainerWrapper* h : doomedHandles) delete h;

  std::vector<krvtk::View*> doomedViews;
  auto& list = parked();
  // Entries leave the list before their views are released, so no entry points to a view that
  // forget may destroy.
  for (auto it = list.begin(); it != list.end();) {
    if (it->engine == engine) {
      doomedViews.push_back(it->view);
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  for (krvtk::View* v : doomedViews) v->forget();
}

size_t CKRVEngineViewRegistry::handleCount(KRVMasterGraphicalEngine* engine) {
  const auto& list = handles();
  return size_t(std::count_if(list.begin(), list.end(),
                              [engine](CKRVViewContainerWrapper* h) { return h->getEngine() == engine; }));
}

size_t CKRVEngineViewRegistry::parkedCount(KRVMasterGraphicalEngine* engine) {
  const auto& list = parked();
  return size_t(std::count_if(list.begin(), list.end(), [engine](const ParkedView& p) { return p.engine == engine; }));
}

}  // namespace Halcyra
