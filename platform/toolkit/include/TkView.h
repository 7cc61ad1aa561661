#pragma once
// A rectangle of the view tree. Its size is in its parent's coordinates;
// mouse points it receives and the draw context it draws with use the same
// coordinates.
#include <string>
#include <string_view>

#include "TkDrawContext.h"
#include "TkGeometry.h"
#include "TkKeyEvent.h"
#include "TkMouse.h"
#include "TkReferenceCounted.h"

namespace krvtk {

class Frame;
class ViewContainer;

class View : public ReferenceCounted {
 public:
  explicit View(const Rect& size);
  ~View() override;

  // Geometry; setViewSize also makes the rectangle the mouseable area.
  virtual void setViewSize(const Rect& rect, bool invalidate = true);
  const Rect& getViewSize() const { return size; }
  virtual void setMouseableArea(const Rect& rect) { mouseableArea = rect; }
  const Rect& getMouseableArea() const { return mouseableArea; }
  virtual bool hitTest(const Point& where) const { return mouseableArea.contains(where); }

  void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }
  bool getMouseEnabled() const { return mouseEnabled; }
  // A hit view that is not transparent ends the search for a press or wheel.
  void setTransparency(bool on) { transparent = on; }
  bool getTransparency() const { return transparent; }
  virtual void setAlphaValue(float alpha);
  float getAlphaValue() const { return alpha; }
  void setVisible(bool on);
  bool isVisible() const { return visible; }

  // Tree.
  ViewContainer* getParentView() const { return parent; }
  Frame* getFrame() const;
  // True while the view is in the tree of an open frame.
  bool isAttached() const;
  virtual void attached(ViewContainer* newParent) { parent = newParent; }
  virtual void removed(ViewContainer* oldParent);

  // Drawing: draw paints the view; invalid/setDirty repaint its area.
  virtual void draw(DrawContext& context) {}
  virtual void drawRect(DrawContext& context, const Rect& updateRect) { draw(context); }
  void invalid() { invalidRect(size); }
  virtual void invalidRect(const Rect& rectInParent);
  virtual void setDirty(bool dirty = true);
  bool isDirty() const { return dirty; }

  // Mouse (points in parent coordinates) and keys.
  virtual MouseResult onMouseDown(const Point& where, uint32_t buttons) { return kMouseNotHandled; }
  virtual MouseResult onMouseUp(const Point& where, uint32_t buttons) { return kMouseNotHandled; }
  virtual MouseResult onMouseMoved(const Point& where, uint32_t buttons) { return kMouseNotHandled; }
  virtual MouseResult onMouseEntered(const Point& where, uint32_t buttons) { return kMouseNotHandled; }
  virtual MouseResult onMouseExited(const Point& where, uint32_t buttons) { return kMouseNotHandled; }
  // distance in notches, positive away from the user; buttons carry modifiers.
  virtual bool onWheel(const Point& where, WheelAxis axis, float distance, uint32_t buttons) { return false; }
  virtual bool onKeyDown(const KeyEvent& key) { return false; }
  // Focus changes, called by the frame.
  virtual void takeFocus() {}
  virtual void looseFocus() {}

  // Tooltip text attribute.
  void setTooltipText(std::string_view text) { tooltip.assign(text); }
  const std::string& getTooltipText() const { return tooltip; }

  // Converts a point in this view's parent coordinates to frame coordinates and back.
  Point localToFrame(const Point& p) const;
  Point frameToLocal(const Point& p) const;

 protected:
  Rect size;
  Rect mouseableArea;

 private:
  ViewContainer* parent = nullptr;
  std::string tooltip;
  float alpha = 1.0f;
  bool mouseEnabled = true;
  bool transparent = false;
  bool visible = true;
  bool dirty = false;
};

}  // namespace krvtk
