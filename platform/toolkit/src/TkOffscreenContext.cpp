/*
 * Creates a drawing context on an in-memory ARGB image, whose Bitmap can then be drawn onto
 * another context. The size is given in unscaled units, while the image has the scaled size in
 * pixels. Both copying and destruction end the drawing first.
 */
#include "TkOffscreenContext.h"

#include <cairo.h>

#include <cmath>

namespace krvtk {

OffscreenContext* OffscreenContext::create(Frame* frame, double width, double height, double scaleFactor) {
  // Negated comparisons refuse NaN as well as sizes below 1.
  if (!(width >= 1.0) || !(height >= 1.0) || !(scaleFactor > 0)) return nullptr;
  // Rounding up keeps a partly covered last pixel: 10.5 at scale 1.5 is 15.75, so 16 pixels.
  const int pw = static_cast<int>(std::ceil(width * scaleFactor));
  const int ph = static_cast<int>(std::ceil(height * scaleFactor));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  auto* image = new Bitmap();
  image->adoptImageSurface(surface, scaleFactor);
  cairo_t* cr = cairo_create(surface);
  auto* context = new OffscreenContext(image, cr, width, height, scaleFactor);
  cairo_destroy(cr);  // the context keeps its own reference
  return context;
}

OffscreenContext::OffscreenContext(Bitmap* image, cairo_t* cr, double w, double h, double scaleFactor)
    : DrawContext(cr, Rect{0, 0, std::ceil(w * scaleFactor), std::ceil(h * scaleFactor)}, scaleFactor),
      bitmap(image),
      width(w),
      height(h) {}

OffscreenContext::~OffscreenContext() {
  endDraw();
  bitmap->forget();
}

void OffscreenContext::copyTo(DrawContext& target, const Rect& dest, const Point& offset, float alpha) {
  endDraw();
  target.drawBitmap(*bitmap, dest, offset, alpha);
}

}  // namespace krvtk
