// What an engine container holds in the toolkit: the parent its view is
// attached to and the controls it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "CKRVViewContainerWrapper.h"
#include "KRVBaseControl.h"
#include "KRVEngineView.h"
#include "KRVViewContainer.h"

// The toolkit parent a container's view is attached to; null while detached.
inline krvtk::ViewContainer* parentOf(KRVViewContainer* container) {
  auto* handle = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(container);
  return handle ? static_cast<krvtk::ViewContainer*>(handle->getContainer()->getParentView()) : nullptr;
}

// The controls a container holds, in the order they were added (the drawing order).
inline std::vector<KRVBaseControl*> controlsOf(KRVViewContainer* container) {
  std::vector<KRVBaseControl*> controls;
  auto* handle = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(container);
  if (!handle) return controls;
  krvtk::ViewContainer* view = handle->getContainer();
  for (int32_t i = 0; i < view->getNbViews(); ++i)
    if (auto* shown = dynamic_cast<KRVEngineView*>(view->getView(i))) controls.push_back(shown->getControl());
  return controls;
}
