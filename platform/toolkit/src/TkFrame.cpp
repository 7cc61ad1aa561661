/*
 * Connects the view tree to a window, or to just a back buffer when headless. The platform calls
 * bring events in window pixels, convert them to frame coordinates by the zoom, pass them to the
 * views and then repaint through updateNow. Who gets a mouse event depends on shared state: the
 * captured view comes first, then the last modal view, then the views under the pointer. Repaint
 * requests are collected as window-pixel rectangles, drawn into the back buffer and presented from
 * there. Handlers may remove views or close the frame, so references are held around calls into
 * them.
 */
#include "TkFrame.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "TkRunLoop.h"
#include "X11Window.h"

namespace krvtk {

namespace {
// Picks a single button when several bits are set, left first; 0 means none.
uint32_t pressedButton(uint32_t buttons) {
  for (uint32_t b : {Buttons::kLeft, Buttons::kMiddle, Buttons::kRight, Buttons::kButton4, Buttons::kButton5})
    if (buttons & b) return b;
  return 0;
}

// Grows to whole pixels so that partly covered ones are repainted too: 10.2 to 19.5 becomes 10 to
// 20.
Rect roundOut(const Rect& r) {
  return {std::floor(r.left), std::floor(r.top), std::ceil(r.right), std::ceil(r.bottom)};
}
}  // namespace

Frame::Frame(const Rect& r, FrameCallback* cb) : ViewContainer(Rect{0, 0, r.width(), r.height()}), callback(cb) {
  setBackgroundColor({0, 0, 0, 255});
}

Frame::~Frame() {
  // Children leave while this class's members and overrides still exist; in the base destructor it
  // would be too late.
  removeAll(true);
  RunLoop::get().removeFrame(this);
  delete window;
  if (backBuffer) backBuffer->forget();
}

// When the window cannot be created, opened stays false and open may be called again. opened must
// be set before updateNow, which does nothing on a closed frame; the first picture is thus painted
// before returning.
bool Frame::open(void* parent, PlatformType type) {
  if (opened) return false;
  headless = type == PlatformType::kHeadless;
  resizeBackBuffer();
  if (!headless) {
    window = X11Window::create(this, reinterpret_cast<uintptr_t>(parent), static_cast<uint32_t>(size.width()),
                               static_cast<uint32_t>(size.height()));
    if (!window) return false;
  }
  opened = true;
  RunLoop::get().addFrame(this);
  invalid();
  updateNow();
  return true;
}

// Views under the mouse are let go without exit calls. forget comes last because it may delete the
// frame.
void Frame::close() {
  setFocusView(nullptr);
  clearMouseViews(lastPointer, 0, false);
  removeAll(true);
  opened = false;
  RunLoop::get().removeFrame(this);
  delete window;
  window = nullptr;
  forget();
}

uint32_t Frame::getWindowId() const { return window ? window->id() : 0; }

// size is in window pixels, so the bitmap has scale 1 and the zoom is left to the draw context.
// Fractions round up and the result is at least 1 by 1.
void Frame::resizeBackBuffer() {
  if (!backBuffer) backBuffer = new Bitmap();
  backBuffer->setEmptyImage(std::max(1, static_cast<int32_t>(std::ceil(size.width()))),
                            std::max(1, static_cast<int32_t>(std::ceil(size.height()))), 1.0);
}

bool Frame::setSize(double width, double height) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(width >= 1) || !(height >= 1)) return false;
  size = mouseableArea = {0, 0, width, height};
  resizeBackBuffer();
  if (window) window->resize(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  if (tooltipShown) layoutTooltip();
  invalid();
  return true;
}

// Changes how much of the view coordinates fits, not the window: 400 pixels at zoom 2 show 200
// units. A shown tooltip is laid out again because its bounds depend on this.
void Frame::setZoom(double scale) {
  zoom = scale > 0 ? scale : 1.0;
  if (tooltipShown) layoutTooltip();
  invalid();
}

// One rectangle for the whole window replaces all pending ones.
void Frame::invalid() { dirtyWindowRects.assign(1, size); }

void Frame::setDirty(bool d) {
  if (d) invalid();
}

void Frame::invalidRect(const Rect& frameRect) {
  // At zoom 1.5, an extent from 10 to 21 becomes 15 to 31.5 and is rounded out to 15 to 32, then
  // cut to the window.
  Rect r = roundOut(Rect{frameRect.left * zoom, frameRect.top * zoom, frameRect.right * zoom, frameRect.bottom * zoom}
                        .normalized())
               .intersect(size);
  if (r.isEmpty()) return;
  // Join overlapping rectangles so a busy view does not pile up entries.
  for (auto it = dirtyWindowRects.begin(); it != dirtyWindowRects.end();)
    if (it->overlaps(r)) {
      r = r.unite(*it);
      it = dirtyWindowRects.erase(it);
    } else {
      ++it;
    }
  dirtyWindowRects.push_back(r);
}

void Frame::updateNow() {
  if (!opened || dirtyWindowRects.empty()) return;
  std::vector<Rect> rects;
  rects.swap(dirtyWindowRects);  // views marking themselves dirty while drawing wait for the next update
  remember();
  for (const Rect& r : rects) paintWindowRect(r);
  forget();
}

void Frame::paintWindowRect(const Rect& windowRect) {
  cairo_t* cr = cairo_create(backBuffer->imageSurface());
  {
    // The inner scope destroys the context, and so flushes it, before the picture is presented.
    DrawContext context(cr, windowRect, zoom);
    const Rect update{windowRect.left / zoom, windowRect.top / zoom, windowRect.right / zoom, windowRect.bottom / zoom};
    drawRect(context, update);
  }
  cairo_destroy(cr);
  cairo_surface_flush(backBuffer->imageSurface());
  if (window) window->present(backBuffer, windowRect);
}

void Frame::drawRect(DrawContext& context, const Rect& update) {
  // The buffer still holds the last picture; without clearing, translucent colours would build up
  // with every repaint.
  context.clearRect(update);
  if (getBackgroundColor().alpha > 0) {
    context.setFillColor(getBackgroundColor());
    context.drawRect(update, kDrawFilled);
  }
  if (Bitmap* b = getBackground()) b->draw(context, {0, 0, size.width() / zoom, size.height() / zoom});
  // The snapshot holds references, so a view may change the tree while drawing; the parent check
  // below skips views removed meanwhile. Modal views are left out of this pass to be drawn above
  // the others.
  std::vector<View*> views = snapshot();
  for (View* v : views)
    if (v->getParentView() == this && std::find(modalViews.begin(), modalViews.end(), v) == modalViews.end())
      drawChild(context, v, update);
  for (View* v : modalViews) drawChild(context, v, update);
  release(views);
  if (tooltipShown) tooltip.draw(context);
}

void Frame::layoutTooltip() {
  tooltip.layout(tooltipText, tooltipRect, {0, 0, size.width() / zoom, size.height() / zoom});
}

void Frame::showTooltip(const Rect& rect, std::string_view text) {
  // The old tooltip's area has to be invalidated before the new layout overwrites it.
  if (tooltipShown) hideTooltip();
  tooltipText.assign(text);
  tooltipRect = rect;
  tooltipShown = true;
  layoutTooltip();
  invalidRect(tooltip.getPaintedArea());
}

void Frame::hideTooltip() {
  if (!tooltipShown) return;
  tooltipShown = false;
  invalidRect(tooltip.getPaintedArea());
}

Rect Frame::getTooltipArea() const { return tooltipShown ? tooltip.getPaintedArea() : Rect{}; }

void Frame::setFocusView(View* view) {
  if (view == focusView) return;
  View* old = focusView;
  // The new focus is stored before the old view is told. If looseFocus moves the focus again, that
  // later choice stands and the check below keeps this view from getting takeFocus.
  focusView = view;
  if (old) {
    old->remember();
    old->looseFocus();
    old->forget();
  }
  if (view && focusView == view) {
    if (window) window->takeKeyboardFocus();
    view->takeFocus();
  }
}

bool Frame::pushModalView(View* view) {
  if (!addView(view)) return false;
  modalViews.push_back(view);
  // Ends a drag in progress by sending its view a release. While a capture lasts, presses and
  // moves would not reach the modal view.
  if (capturedView) platformCaptureLost();
  return true;
}

// Accepts a modal view at any depth of the stack. onDescendantRemoved takes it out of modalViews.
bool Frame::popModalView(View* view) {
  if (std::find(modalViews.begin(), modalViews.end(), view) == modalViews.end()) return false;
  return removeView(view, true);
}

void Frame::onDescendantRemoved(View* view) {
  ViewContainer::onDescendantRemoved(view);
  // Climbs from a view towards the root, so that removing a container also clears focus, capture
  // and hover held by views inside it.
  auto inside = [view](const View* v) {
    for (; v; v = v->getParentView())
      if (v == view) return true;
    return false;
  };
  if (focusView && inside(focusView)) setFocusView(nullptr);
  // The capture is dropped without a release call, whereas a removed focus view does get
  // looseFocus.
  if (capturedView && inside(capturedView)) capturedView = nullptr;
  modalViews.erase(std::remove(modalViews.begin(), modalViews.end(), view), modalViews.end());
  for (auto it = mouseViews.begin(); it != mouseViews.end();)
    if (inside(*it)) {
      (*it)->forget();
      it = mouseViews.erase(it);
    } else {
      ++it;
    }
}

View* Frame::getViewAtPoint(const Point& where, bool deep) const {
  // The most recently pushed modal view wins, and it is returned itself, even when deep is set.
  for (auto it = modalViews.rbegin(); it != modalViews.rend(); ++it)
    if ((*it)->getViewSize().contains(where)) return *it;
  return getViewAt(where, deep);
}

bool Frame::getCurrentMouseLocation(Point& p) const {
  if (window) return window->queryPointer(p, nullptr);
  p = lastPointer;
  return opened;
}

uint32_t Frame::getCurrentMouseButtons() const {
  uint32_t buttons = 0;
  Point p;
  if (window && window->queryPointer(p, &buttons)) return buttons;
  // Without an answer from the window, the buttons tracked from presses and releases are combined
  // with the last modifiers.
  return heldButtons | (lastButtons & Buttons::kModifiers);
}

// Brings mouseViews in line with the views under the point, sending exits first and then enters.
// During a capture nothing changes; onMouseUp catches up afterwards.
void Frame::checkMouseViews(const Point& where, uint32_t buttons) {
  if (capturedView) return;
  // The chain of views under the point, outermost first.
  std::vector<View*> chain;
  if (!modalViews.empty()) {
    // The last modal view counts as hovered wherever the pointer is, and nothing below it does.
    chain.push_back(modalViews.back());
  } else {
    const ViewContainer* c = this;
    Point p = where;
    while (c) {
      View* hit = nullptr;
      // Later children are drawn on top, so the search runs backwards.
      for (int32_t i = c->getNbViews() - 1; i >= 0; --i) {
        View* v = c->getView(i);
        if (v->isVisible() && v->getMouseEnabled() && v->hitTest(p)) {
          hit = v;
          break;
        }
      }
      if (!hit) break;
      chain.push_back(hit);
      c = dynamic_cast<const ViewContainer*>(hit);
      // Children use coordinates relative to their container: x 50 in a container whose left is 30
      // becomes 20.
      if (c) p = {p.x - hit->getViewSize().left, p.y - hit->getViewSize().top};
    }
  }
  for (View* v : chain) v->remember();
  // Leave the views no longer under the mouse, deepest first.
  std::vector<View*> old = mouseViews;
  for (auto it = old.rbegin(); it != old.rend(); ++it)
    if (std::find(chain.begin(), chain.end(), *it) == chain.end()) {
      // An earlier exit handler may have removed this entry and released its reference already.
      // Erasing it before the call keeps a nested change from releasing it twice.
      auto pos = std::find(mouseViews.begin(), mouseViews.end(), *it);
      if (pos == mouseViews.end()) continue;
      mouseViews.erase(pos);
      (*it)->onMouseExited((*it)->frameToLocal(where), buttons);
      (*it)->forget();
    }
  for (View* v : chain)
    if (std::find(mouseViews.begin(), mouseViews.end(), v) == mouseViews.end() && v->getFrame() == this) {
      // This reference belongs to the mouseViews entry and is released when the entry goes.
      v->remember();
      mouseViews.push_back(v);
      v->onMouseEntered(v->frameToLocal(where), buttons);
    }
  for (View* v : chain) v->forget();
}

void Frame::clearMouseViews(const Point& where, uint32_t buttons, bool callExited) {
  std::vector<View*> old;
  // The list is emptied before any handler runs, so nested calls find no stale entries.
  old.swap(mouseViews);
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    if (callExited && (*it)->getFrame() == this) (*it)->onMouseExited((*it)->frameToLocal(where), buttons);
    (*it)->forget();
  }
}

// which is 0 for a press, 1 for a move and 2 for a release. The point needs no conversion, as
// modal views are direct children of the frame. A handled press captures the view unless its
// handler removed it.
MouseResult Frame::dispatchToModal(const Point& where, uint32_t buttons, int which) {
  View* modal = modalViews.back();
  modal->remember();
  MouseResult r = kMouseNotHandled;
  if (which == 0) r = modal->onMouseDown(where, buttons);
  if (which == 1) r = modal->onMouseMoved(where, buttons);
  if (which == 2) r = modal->onMouseUp(where, buttons);
  if (which == 0 && r == kMouseHandled && modal->getFrame() == this) capture(modal, buttons);
  modal->forget();
  return r;
}

void Frame::capture(View* view, uint32_t buttons) {
  capturedView = view;
  captureButton = pressedButton(buttons);
}

// With the left button captured, a release of the right one alone is true; a release naming no
// button is false and ends the capture.
bool Frame::isOtherButtonsRelease(uint32_t buttons) const {
  const uint32_t released = buttons & Buttons::kMouseButtons;
  return capturedView && captureButton && released && !(released & captureButton);
}

MouseResult Frame::onMouseDown(const Point& where, uint32_t buttons) {
  // The view that holds the press keeps it until its own button comes up: a
  // second button goes nowhere, so no other view takes the capture away.
  if (capturedView) return kMouseNotHandled;
  if (!modalViews.empty()) return dispatchToModal(where, buttons, 0);
  const MouseResult r = ViewContainer::onMouseDown(where, buttons);
  if (r == kMouseHandled) capture(getMouseDownView(), buttons);
  return r;
}

MouseResult Frame::onMouseMoved(const Point& where, uint32_t buttons) {
  // A press that went through the container is followed up there, since it converts the point for
  // its child. A captured modal view was reached directly and is called directly below.
  if (capturedView && capturedView == getMouseDownView()) return ViewContainer::onMouseMoved(where, buttons);
  if (capturedView) {
    View* v = capturedView;
    v->remember();
    const MouseResult r = v->onMouseMoved(v->frameToLocal(where), buttons);
    v->forget();
    return r;
  }
  checkMouseViews(where, buttons);
  if (!modalViews.empty()) return dispatchToModal(where, buttons, 1);
  // Hover moves go to the deepest view under the mouse that takes them.
  std::vector<View*> views = mouseViews;
  for (View* v : views) v->remember();
  MouseResult r = kMouseNotHandled;
  // Runs from the deepest view outwards and stops at the first result other than kMouseNotHandled.
  // Containers are skipped, and so are views an earlier handler took out of the frame.
  for (auto it = views.rbegin(); it != views.rend() && r == kMouseNotHandled; ++it)
    if ((*it)->getFrame() == this && !dynamic_cast<ViewContainer*>(*it))
      r = (*it)->onMouseMoved((*it)->frameToLocal(where), buttons);
  for (View* v : views) v->forget();
  return r;
}

MouseResult Frame::onMouseUp(const Point& where, uint32_t buttons) {
  if (isOtherButtonsRelease(buttons)) return kMouseNotHandled;
  MouseResult r = kMouseNotHandled;
  View* v = capturedView;
  // Cleared before the handler runs, so a modal view opened from it does not cause a second
  // release, and checkMouseViews below can work again.
  capturedView = nullptr;
  if (v && v == getMouseDownView()) {
    r = ViewContainer::onMouseUp(where, buttons);
  } else if (v) {
    v->remember();
    r = v->onMouseUp(v->frameToLocal(where), buttons);
    v->forget();
  }
  checkMouseViews(where, buttons & Buttons::kModifiers);
  return r;
}

MouseResult Frame::onMouseExited(const Point& where, uint32_t buttons) {
  // A drag that leaves the window keeps its hovered views and the tooltip.
  if (!capturedView) {
    clearMouseViews(where, buttons, true);
    hideTooltip();
  }
  return kMouseHandled;
}

bool Frame::onWheel(const Point& where, WheelAxis axis, float distance, uint32_t buttons) {
  if (!modalViews.empty()) {
    View* modal = modalViews.back();
    modal->remember();
    const bool r = modal->onWheel(where, axis, distance, buttons);
    modal->forget();
    return r;
  }
  if (capturedView) return false;
  const bool r = ViewContainer::onWheel(where, axis, distance, buttons);
  // Scrolling can move other views under a pointer that stays still.
  checkMouseViews(where, buttons);
  return r;
}

bool Frame::onKeyDown(const KeyEvent& key) {
  if (focusView) {
    View* v = focusView;
    v->remember();
    const bool r = v->onKeyDown(key);
    v->forget();
    if (r) return true;
  }
  if (!modalViews.empty()) {
    View* modal = modalViews.back();
    modal->remember();
    const bool r = modal->onKeyDown(key);
    modal->forget();
    return r;
  }
  return false;
}

void Frame::platformMouseDown(const Point& wp, uint32_t buttons) {
  // Keeps the frame alive if a handler closes it; the matching forget may then delete it, so it
  // has to come last.
  remember();
  lastPointer = wp;
  lastButtons = buttons;
  const uint32_t button = pressedButton(buttons);
  heldButtons |= buttons & Buttons::kMouseButtons;
  const uint64_t now = RunLoop::get().nowMs();
  // A double click is the same button again, within the time limit and close to the first press on
  // both axes, measured in window pixels.
  if (button && button == lastPressButton && now - lastPressTime <= kDoubleClickMs &&
      std::abs(wp.x - lastPressPoint.x) <= kDoubleClickDistance &&
      std::abs(wp.y - lastPressPoint.y) <= kDoubleClickDistance) {
    buttons |= Buttons::kDoubleClick;
    lastPressButton = 0;  // a third press starts again
  } else {
    lastPressButton = button;
    lastPressTime = now;
    lastPressPoint = wp;
  }
  const Point where = windowToFrame(wp);
  // A press outside the focus view ends its typing first.
  if (focusView && !focusView->getViewSize().contains(focusView->frameToLocal(where))) setFocusView(nullptr);
  // Checked again because a view losing its focus just above may have closed the frame.
  if (opened) onMouseDown(where, buttons);
  updateNow();
  forget();
}

void Frame::platformMouseUp(const Point& wp, uint32_t buttons) {
  remember();
  lastPointer = wp;
  lastButtons = buttons;
  // On a release, buttons names those that came up, not those still held.
  heldButtons &= ~(buttons & Buttons::kMouseButtons);
  if (opened) onMouseUp(windowToFrame(wp), buttons);
  updateNow();
  forget();
}

void Frame::platformMouseMoved(const Point& wp, uint32_t buttons) {
  remember();
  lastPointer = wp;
  lastButtons = buttons;
  if (opened) onMouseMoved(windowToFrame(wp), buttons);
  updateNow();
  forget();
}

void Frame::platformMouseExited(const Point& wp, uint32_t buttons) {
  remember();
  lastPointer = wp;
  if (opened) onMouseExited(windowToFrame(wp), buttons);
  updateNow();
  forget();
}

void Frame::platformWheel(const Point& wp, WheelAxis axis, float distance, uint32_t buttons) {
  remember();
  lastPointer = wp;
  if (opened) onWheel(windowToFrame(wp), axis, distance, buttons);
  updateNow();
  forget();
}

void Frame::platformKeyDown(const KeyEvent& key) {
  remember();
  if (opened) onKeyDown(key);
  updateNow();
  forget();
}

void Frame::platformCaptureLost() {
  if (!capturedView) return;
  // The made-up release carries the capturing button, or isOtherButtonsRelease would discard it.
  const uint32_t buttons = captureButton ? captureButton : Buttons::kLeft;
  platformMouseUp(lastPointer, buttons | (lastButtons & Buttons::kModifiers));
  heldButtons = 0;
}

void Frame::platformFocusLost() {
  remember();
  setFocusView(nullptr);
  updateNow();
  forget();
}

// Pending changes are painted first; the exposed area is then copied from the back buffer without
// asking the views to draw.
void Frame::platformExpose(const Rect& windowRect) {
  updateNow();
  if (window) window->present(backBuffer, windowRect.intersect(size));
}

// Coordinates are window pixels. Pending repaints are done first, and out is left alone when the
// point lies outside the buffer.
bool Frame::readPixel(int32_t x, int32_t y, Color& out) {
  updateNow();
  cairo_surface_t* s = backBuffer ? backBuffer->imageSurface() : nullptr;
  if (!s || x < 0 || y < 0 || x >= backBuffer->getPixelWidth() || y >= backBuffer->getPixelHeight()) return false;
  // The stride is in bytes, so the row is found before the cast and x then counts 32-bit pixels.
  // 0xFF102030 gives red 16, green 32, blue 48 and alpha 255.
  const uint32_t v = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                       static_cast<size_t>(y) * cairo_image_surface_get_stride(s))[x];
  out = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
         static_cast<uint8_t>(v >> 24)};
  return true;
}

bool Frame::writePng(const char* path) {
  updateNow();
  return backBuffer && backBuffer->writePng(path);
}

}  // namespace krvtk
