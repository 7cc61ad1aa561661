/*
 * Keeps an ordered list of child views and runs drawing, hit testing and mouse input through it.
 * Children are drawn first to last, so the last lies on top, and input is offered in the reverse
 * order. A child's rectangle is relative to its container, so each level subtracts its own left
 * and top before passing a point or rectangle down. Loops that call into children work on a
 * referenced snapshot, because a handler may change the list. The child that accepts a press is
 * kept in mouseDownView and receives the moves and the release.
 */
#include "TkViewContainer.h"

#include <cairo.h>

#include <algorithm>

#include "TkFrame.h"

namespace krvtk {

ViewContainer::ViewContainer(const Rect& r) : View(r) {}

ViewContainer::~ViewContainer() { removeAll(true); }

bool ViewContainer::addView(View* view) {
  // A view has one parent at a time, so it must be removed from its old container before it can be
  // added here.
  if (!view || view == this || view->getParentView()) return false;
  for (const View* a = this; a; a = a->getParentView())
    if (a == view) return false;  // would make a cycle
  children.push_back(view);
  view->attached(this);
  view->invalid();
  return true;
}

// Returns false when the view is not a direct child. With withForget false the container's
// reference is not given up, and the caller has to account for it.
bool ViewContainer::removeView(View* view, bool withForget) {
  auto it = std::find(children.begin(), children.end(), view);
  if (it == children.end()) return false;
  // Must come while the parent link still exists, since the repaint request travels through it.
  view->invalid();
  // Tell the tree before the link goes, so nothing keeps pointing at it.
  for (ViewContainer* c = this; c; c = c->getParentView()) c->onDescendantRemoved(view);
  // Searched again because a notified container may have changed the list, which would leave the
  // first iterator dangling.
  children.erase(std::find(children.begin(), children.end(), view));
  view->removed(this);
  if (withForget) view->forget();
  return true;
}

bool ViewContainer::removeAll(bool withForget) {
  while (!children.empty()) removeView(children.back(), withForget);
  return true;
}

// Runs in the direct parent and every container above it, so a removed view does not stay behind
// as the target of later mouse moves.
void ViewContainer::onDescendantRemoved(View* view) {
  if (mouseDownView == view) mouseDownView = nullptr;
}

bool ViewContainer::isChild(const View* view, bool deep) const {
  for (const View* c : children) {
    if (c == view) return true;
    if (deep)
      if (auto* sub = dynamic_cast<const ViewContainer*>(c); sub && sub->isChild(view, true)) return true;
  }
  return false;
}

View* ViewContainer::getView(int32_t index) const {
  return index >= 0 && index < getNbViews() ? children[static_cast<size_t>(index)] : nullptr;
}

View* ViewContainer::getViewAt(const Point& where, bool deep, bool mustBeMouseEnabled) const {
  // Back to front of the list, so the topmost view under the point wins.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    View* v = *it;
    if (!v->isVisible() || (mustBeMouseEnabled && !v->getMouseEnabled())) continue;
    if (!v->getViewSize().contains(where)) continue;
    if (deep)
      if (auto* sub = dynamic_cast<ViewContainer*>(v)) {
        const Rect& r = sub->getViewSize();
        // With the sub-container at left 20, x 50 becomes 30 inside it. If nothing inside matches,
        // the sub-container itself is the answer.
        if (View* inner = sub->getViewAt({where.x - r.left, where.y - r.top}, true, mustBeMouseEnabled)) return inner;
      }
    return v;
  }
  return nullptr;
}

void ViewContainer::setBackgroundColor(const Color& color) {
  backgroundColor = color;
  setDirty();
}

void ViewContainer::setBackground(Bitmap* bitmap) {
  background.reset(bitmap);
  setDirty();
}

// The references keep the views alive while their handlers run. Each snapshot must be handed to
// release(), or the views leak.
std::vector<View*> ViewContainer::snapshot() const {
  std::vector<View*> copy = children;
  for (View* v : copy) v->remember();
  return copy;
}

void ViewContainer::release(std::vector<View*>& views) {
  for (View* v : views) v->forget();
  views.clear();
}

void ViewContainer::drawBackgroundRect(DrawContext& context, const Rect& updateRect) {
  if (backgroundColor.alpha > 0) {
    context.setFillColor(backgroundColor);
    context.drawRect(size, kDrawFilled);
  }
  if (Bitmap* b = background.get()) b->draw(context, size, {0, 0}, 1.0f);
}

void ViewContainer::draw(DrawContext& context) { drawRect(context, size); }

void ViewContainer::drawChild(DrawContext& context, View* child, const Rect& update) {
  if (!child->isVisible() || child->getAlphaValue() <= 0) return;
  const Rect area = child->getViewSize().intersect(update);
  if (area.isEmpty()) return;
  context.saveState();
  context.narrowOuterClip(child->getViewSize());
  // A translucent child is drawn into a group first and then painted once with its alpha, so its
  // overlapping parts fade as one picture.
  const bool group = child->getAlphaValue() < 1.0f;
  if (group) cairo_push_group(context.cairoContext());
  child->drawRect(context, area);
  if (group) {
    cairo_pop_group_to_source(context.cairoContext());
    cairo_identity_matrix(context.cairoContext());
    cairo_paint_with_alpha(context.cairoContext(), child->getAlphaValue());
  }
  context.restoreState();
}

void ViewContainer::drawRect(DrawContext& context, const Rect& updateRect) {
  drawBackgroundRect(context, updateRect);
  context.saveState();
  const Point o = context.getOrigin();
  context.setOrigin({o.x + size.left, o.y + size.top});
  // From the parent's coordinates to those of the children: with size.left 20, an update starting
  // at 30 starts at 10 here.
  const Rect local = updateRect.offset(-size.left, -size.top);
  std::vector<View*> views = snapshot();
  for (View* v : views)
    if (v->getParentView() == this) drawChild(context, v, local);
  release(views);
  context.restoreState();
}

void ViewContainer::invalidRect(const Rect& rectInParent) { View::invalidRect(rectInParent); }

MouseResult ViewContainer::onMouseDown(const Point& where, uint32_t buttons) {
  const Point local{where.x - size.left, where.y - size.top};
  std::vector<View*> views = snapshot();
  MouseResult result = kMouseNotHandled;
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    View* v = *it;
    // The parent is checked again because an earlier handler may have removed this view from the
    // container after the snapshot was taken.
    if (v->getParentView() != this || !v->isVisible() || !v->getMouseEnabled() || !v->hitTest(local)) continue;
    result = v->onMouseDown(local, buttons);
    // Only a plain kMouseHandled starts tracking, and only if the handler did not remove the view.
    if (result == kMouseHandled && v->getParentView() == this) mouseDownView = v;
    // An unhandled press goes on to the views behind only when this view is transparent.
    if (result != kMouseNotHandled || !v->getTransparency()) break;
  }
  release(views);
  return result;
}

MouseResult ViewContainer::onMouseMoved(const Point& where, uint32_t buttons) {
  if (!mouseDownView) return kMouseNotHandled;
  View* v = mouseDownView;
  // The handler may remove the view, which could drop the last other reference.
  v->remember();
  const MouseResult r = v->onMouseMoved({where.x - size.left, where.y - size.top}, buttons);
  v->forget();
  return r;
}

MouseResult ViewContainer::onMouseUp(const Point& where, uint32_t buttons) {
  if (!mouseDownView) return kMouseNotHandled;
  View* v = mouseDownView;
  v->remember();
  const MouseResult r = v->onMouseUp({where.x - size.left, where.y - size.top}, buttons);
  // The handler may already have cleared or replaced the target, and a new one must stay.
  if (mouseDownView == v) mouseDownView = nullptr;
  v->forget();
  return r;
}

bool ViewContainer::onWheel(const Point& where, WheelAxis axis, float distance, uint32_t buttons) {
  const Point local{where.x - size.left, where.y - size.top};
  std::vector<View*> views = snapshot();
  bool handled = false;
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    View* v = *it;
    if (v->getParentView() != this || !v->isVisible() || !v->getMouseEnabled() || !v->hitTest(local)) continue;
    handled = v->onWheel(local, axis, distance, buttons);
    if (handled || !v->getTransparency()) break;
  }
  release(views);
  return handled;
}

}  // namespace krvtk
