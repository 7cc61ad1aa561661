/*
 * Puts controls and nested containers into a toolkit container and keeps the reference counts
 * right as they move. A control without a view gets one from the factory on its first add; after
 * removal its view waits in the registry, and a later add takes it back. Nested containers go
 * through attachTo and detachFrom, where the handle keeps its own reference. The engine given at
 * construction decides which close releases the handle and the views it parks.
 */
#include "CKRVViewContainerWrapper.h"

#include "CKRVBitmap.h"
#include "CKRVBitmapWrapper.h"
#include "CKRVEngineViewOps.h"
#include "CKRVEngineViewRegistry.h"
#include "CKRVViewFactory.h"
#include "KRVBaseControl.h"

namespace Halcyra {

CKRVViewContainerWrapper::CKRVViewContainerWrapper(KRVMasterGraphicalEngine* owner, const KRVRect& rect,
                                                   krvtk::ControlListener* listener, bool isOverlay)
    : engine(owner),
      overlay(isOverlay),
      container(new CKRVViewContainer(toToolkitRect(rect))),
      controlListener(listener) {
  CKRVEngineViewRegistry::addHandle(this);
}

CKRVViewContainerWrapper::~CKRVViewContainerWrapper() {
  // Unlisting comes first, so the registry no longer points to a handle that is being destroyed.
  CKRVEngineViewRegistry::removeHandle(this);
  container->forget();
}

void CKRVViewContainerWrapper::setViewSize(const KRVRect& rect) {
  const krvtk::Rect r = toToolkitRect(rect);
  container->setViewSize(r, true);
  // The mouseable area follows the new size, so an area set earlier through setMouseableArea is
  // replaced.
  container->setMouseableArea(r);
  container->setDirty(true);
}

KRVRect CKRVViewContainerWrapper::getViewSize() {
  const krvtk::Rect& r = container->getViewSize();
  return {r.left, r.top, r.right, r.bottom};
}

void CKRVViewContainerWrapper::setBackgroundBitmap(KRVBitmap* bitmap) {
  // A bitmap without image clears the background.
  krvtk::Bitmap* image = CKRVBitmapWrapper::toolkitBitmapOf(bitmap);
  container->setBackground(image);
}

void CKRVViewContainerWrapper::setBackgroundBitmapId(uint32_t imageId) {
  auto* bitmap = new CKRVBitmap(imageId);
  container->setBackground(bitmap);
  bitmap->forget();  // the view holds the only reference
}

void CKRVViewContainerWrapper::setBackgroundColor(const KRVColor& c) {
  container->setBackgroundColor({c.red, c.green, c.blue, c.alpha});
}

void CKRVViewContainerWrapper::setAlphaValue(float alpha) { container->setAlphaValue(alpha); }

void CKRVViewContainerWrapper::setMouseEnabled(bool enabled) { container->setMouseEnabled(enabled); }

void CKRVViewContainerWrapper::setMouseableArea(const KRVRect& rect) {
  container->setMouseableArea(toToolkitRect(rect));
}

bool CKRVViewContainerWrapper::isAttached() { return container->isAttached(); }

// Acts on every container in the process, not just on this one.
void CKRVViewContainerWrapper::setContinuousRedraw(bool on) { gContinuousRedraw = on; }

bool CKRVViewContainerWrapper::attachTo(krvtk::ViewContainer* parent) {
  if (!parent || container->getParentView()) return false;
  container->remember();  // the parent takes this one over
  if (parent->addView(container)) return true;
  // The parent refused the view, so the reference meant for it is dropped again.
  container->forget();
  return false;
}

bool CKRVViewContainerWrapper::detachFrom(krvtk::ViewContainer* parent) {
  if (!parent || container->getParentView() != parent) return false;
  return parent->removeView(container, true);  // the parent's reference goes, the handle's stays
}

bool CKRVViewContainerWrapper::addSubContainer(KRVViewContainer* other) {
  auto* sub = dynamic_cast<CKRVViewContainerWrapper*>(other);
  // A container cannot be added to itself, and one that already has a parent is refused by
  // attachTo.
  return sub && sub != this && sub->attachTo(container);
}

bool CKRVViewContainerWrapper::removeSubContainer(KRVViewContainer* other) {
  auto* sub = dynamic_cast<CKRVViewContainerWrapper*>(other);
  return sub && sub->detachFrom(container);
}

krvtk::View* CKRVViewContainerWrapper::toolkitViewOf(KRVBaseControl* control) {
  // This casts across from the engine interface to the toolkit view, which works because one
  // object derives from both.
  return control ? dynamic_cast<krvtk::View*>(control->getEngineView()) : nullptr;
}

bool CKRVViewContainerWrapper::addControl(KRVBaseControl* control) {
  if (!control) return false;
  if (control->getEngineView()) {
    krvtk::View* view = toolkitViewOf(control);
    // A view that sits in a container already is not added a second time.
    if (view && view->getParentView()) return false;
    if (view) {
      // The container needs a reference of its own. A parked view brings the one the registry
      // held; any other view gets a new one here.
      if (!CKRVEngineViewRegistry::unparkView(view)) view->remember();
      if (!container->addView(view)) {
        // On failure the registry takes over that reference, so the view can still be added later
        // or released at close.
        CKRVEngineViewRegistry::parkView(engine, view);
        return false;
      }
    }
  } else {
    CKRVViewFactory::build(control, *this);
  }
  // Reached for new and reused views alike, so the control's link always names the container it
  // was last added to.
  control->setContainer(this);
  container->setDirty(true);
  return true;
}

bool CKRVViewContainerWrapper::removeControl(KRVBaseControl* control) {
  if (!control) return false;
  krvtk::View* view = toolkitViewOf(control);
  if (!view) {
    control->setContainer(nullptr);
    return false;
  }
  // A control shown by another container stays there, with its link.
  if (view->getParentView() != container || !container->removeView(view, false)) return false;
  control->setContainer(nullptr);
  // Kept until it is added again or the editor closes.
  CKRVEngineViewRegistry::parkView(engine, view);
  return true;
}

int32_t CKRVViewContainerWrapper::getTagAt(const KRVPoint& point, bool deep) {
  krvtk::View* view = container->getViewAt({point.x, point.y}, deep);
  auto* engineView = dynamic_cast<KRVEngineView*>(view);
  // Gives -1 when nothing lies at the point, or when the view found there is not an engine view,
  // such as a nested container.
  return engineView ? engineView->getTag() : -1;
}

bool CKRVViewContainerWrapper::containsSubContainer(KRVViewContainer* other, bool deep) {
  auto* sub = dynamic_cast<CKRVViewContainerWrapper*>(other);
  return sub && container->isChild(sub->container, deep);
}

bool CKRVViewContainerWrapper::containsControl(KRVBaseControl* control, bool deep) {
  krvtk::View* view = toolkitViewOf(control);
  return view && container->isChild(view, deep);
}

}  // namespace Halcyra
