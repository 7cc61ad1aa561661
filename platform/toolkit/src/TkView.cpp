/*
 * Holds the state common to all views and passes repaint requests up the parent chain. A change of
 * size, alpha or visibility calls invalid(), and invalidRect() hands the area to the parent in
 * converted coordinates, so a view without a parent drops it. Coordinate conversion walks the same
 * chain.
 */
#include "TkView.h"

#include "TkFrame.h"
#include "TkViewContainer.h"

namespace krvtk {

View::View(const Rect& r) : size(r), mouseableArea(r) {}

View::~View() = default;

void View::setViewSize(const Rect& rect, bool invalidate) {
  // Called before and after the change so that both the old and the new area are repainted.
  if (invalidate) invalid();
  size = rect;
  mouseableArea = rect;
  if (invalidate) invalid();
}

void View::setAlphaValue(float a) {
  alpha = a < 0 ? 0 : (a > 1 ? 1 : a);
  invalid();
}

void View::setVisible(bool on) {
  if (visible == on) return;
  if (!on) invalid();
  visible = on;
  invalid();
}

Frame* View::getFrame() const {
  const View* v = this;
  while (v->parent) v = v->parent;
  return dynamic_cast<Frame*>(const_cast<View*>(v));
}

bool View::isAttached() const {
  const Frame* f = getFrame();
  return f && f->isOpen();
}

void View::removed(ViewContainer* oldParent) {
  if (parent == oldParent) parent = nullptr;
}

void View::invalidRect(const Rect& rectInParent) {
  if (parent) parent->invalidRect(parent->childToParent(rectInParent));
}

void View::setDirty(bool d) {
  dirty = d;
  if (d) invalid();  // marking dirty repaints at once
}

Point View::localToFrame(const Point& p) const {
  Point r = p;
  // The topmost container's own offset is not added: containers at left 10 and 20 below it turn x
  // 5 into 35.
  for (const ViewContainer* c = parent; c && c->getParentView(); c = c->getParentView()) {
    r.x += c->getViewSize().left;
    r.y += c->getViewSize().top;
  }
  return r;
}

Point View::frameToLocal(const Point& p) const {
  const Point zero = localToFrame({0, 0});
  return {p.x - zero.x, p.y - zero.y};
}

}  // namespace krvtk
