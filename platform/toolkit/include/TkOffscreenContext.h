#pragma once
// A draw context over an image of its own; the image can then be drawn into
// another context (copyTo) or shared as a bitmap.
#include "TkDrawContext.h"

namespace krvtk {

class Frame;

class OffscreenContext : public DrawContext, public ReferenceCounted {
 public:
  // Null when width or height is below 1. The frame is not needed for
  // drawing; it may be null. scaleFactor: image pixels per unit.
  static OffscreenContext* create(Frame* frame, double width, double height, double scaleFactor = 1.0);
  ~OffscreenContext() override;

  double getWidth() const { return width; }
  double getHeight() const { return height; }
  // The surface's bitmap, owned by the context (remember it to keep it longer).
  Bitmap* getBitmap() const { return bitmap; }
  // Draws the image into target at dest, from offset, with opacity alpha.
  void copyTo(DrawContext& target, const Rect& dest, const Point& offset = {}, float alpha = 1.0f);

 private:
  OffscreenContext(Bitmap* image, _cairo* context, double width, double height, double scaleFactor);
  Bitmap* bitmap;
  double width, height;
};

}  // namespace krvtk
