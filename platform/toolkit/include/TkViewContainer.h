#pragma once
// A view holding child views: drawn in the order added (last on top), each
// clipped to its own rectangle; a press goes to the topmost hit child.
// Children's rectangles are relative to the container's top-left corner.
#include <vector>

#include "TkBitmap.h"
#include "TkView.h"

namespace krvtk {

class ViewContainer : public View {
 public:
  explicit ViewContainer(const Rect& size);
  ~ViewContainer() override;

  // Takes over the caller's reference. False for null or for a view that
  // already has a parent (it is never added twice).
  virtual bool addView(View* view);
  // withForget false: the caller gets the reference back and may add it again.
  virtual bool removeView(View* view, bool withForget = true);
  virtual bool removeAll(bool withForget = true);
  bool isChild(const View* view, bool deep = false) const;
  int32_t getNbViews() const { return static_cast<int32_t>(children.size()); }
  View* getView(int32_t index) const;
  // where: in this container's children's coordinates. The topmost visible
  // child under it; deep looks into sub-containers.
  View* getViewAt(const Point& where, bool deep = false, bool mustBeMouseEnabled = false) const;

  // Background colour (alpha 0 draws nothing) and bitmap (holds a reference).
  void setBackgroundColor(const Color& color);
  Color getBackgroundColor() const { return backgroundColor; }
  void setBackground(Bitmap* bitmap);
  Bitmap* getBackground() const { return background.get(); }

  void draw(DrawContext& context) override;
  void drawRect(DrawContext& context, const Rect& updateRect) override;
  virtual void drawBackgroundRect(DrawContext& context, const Rect& updateRect);
  void invalidRect(const Rect& rectInParent) override;
  // Child rectangle (children's coordinates) to this container's parent coordinates.
  Rect childToParent(const Rect& r) const { return r.offset(size.left, size.top); }

  MouseResult onMouseDown(const Point& where, uint32_t buttons) override;
  MouseResult onMouseUp(const Point& where, uint32_t buttons) override;
  MouseResult onMouseMoved(const Point& where, uint32_t buttons) override;
  bool onWheel(const Point& where, WheelAxis axis, float distance, uint32_t buttons) override;
  View* getMouseDownView() const { return mouseDownView; }
  // Called when a view anywhere below leaves the tree.
  virtual void onDescendantRemoved(View* view);

 protected:
  std::vector<View*> children;
  // Copy of children with a reference each, so handlers may change the tree.
  std::vector<View*> snapshot() const;
  // Draws one child clipped to its rectangle (update in children's coordinates).
  void drawChild(DrawContext& context, View* child, const Rect& update);
  static void release(std::vector<View*>& views);

 private:
  Color backgroundColor{0, 0, 0, 0};
  Shared<Bitmap> background;
  View* mouseDownView = nullptr;
};

}  // namespace krvtk
