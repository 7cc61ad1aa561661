/*
 * Gives pixel-by-pixel access to a bitmap's image through a movable position. The constructor
 * takes a reference on the bitmap and flushes cairo, and the destructor marks the surface dirty,
 * so cairo drawing should wait until the accessor is gone. Colours are stored multiplied by alpha;
 * unless premultiplied is set, they are converted on reading and writing.
 */
#include "TkPixelAccess.h"

#include <cairo.h>

namespace krvtk {

PixelAccess* PixelAccess::create(Bitmap* bitmap, bool premultiplied) {
  if (!bitmap || !bitmap->hasImage() || bitmap->getPixelWidth() <= 0 || bitmap->getPixelHeight() <= 0) return nullptr;
  return new PixelAccess(bitmap, premultiplied);
}

PixelAccess::PixelAccess(Bitmap* b, bool pre) : bitmap(b), premultiplied(pre) {
  bitmap->remember();
  cairo_surface_t* s = bitmap->imageSurface();
  cairo_surface_flush(s);
  width = static_cast<uint32_t>(cairo_image_surface_get_width(s));
  height = static_cast<uint32_t>(cairo_image_surface_get_height(s));
  stride = static_cast<uint32_t>(cairo_image_surface_get_stride(s));
}

PixelAccess::~PixelAccess() {
  if (cairo_surface_t* s = bitmap->imageSurface()) cairo_surface_mark_dirty(s);
  bitmap->forget();
}

uint32_t* PixelAccess::pixel() const {
  cairo_surface_t* s = bitmap->imageSurface();
  if (!s || x >= width || y >= height) return nullptr;
  // The stride is in bytes, so the row is found before the cast and x is added in whole pixels.
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + static_cast<size_t>(y) * stride) + x;
}

bool PixelAccess::setPosition(uint32_t px, uint32_t py) {
  if (px >= width || py >= height) return false;
  x = px;
  y = py;
  return true;
}

// Moves along the row, then to the start of the next one. At the last pixel it returns false and
// stays there.
bool PixelAccess::next() {
  if (x + 1 < width) {
    ++x;
    return true;
  }
  if (y + 1 < height) {
    x = 0;
    ++y;
    return true;
  }
  return false;
}

bool PixelAccess::previous() {
  if (x > 0) {
    --x;
    return true;
  }
  if (y > 0) {
    x = width - 1;
    --y;
    return true;
  }
  return false;
}

void PixelAccess::getColor(Color& c) const {
  const uint32_t* p = pixel();
  if (!p) return;
  const uint32_t v = *p;
  uint8_t a = v >> 24, r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
  if (!premultiplied && a != 0 && a != 255) {
    // Undoes the alpha, rounding to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128.
    r = static_cast<uint8_t>((r * 255 + a / 2) / a);
    g = static_cast<uint8_t>((g * 255 + a / 2) / a);
    b = static_cast<uint8_t>((b * 255 + a / 2) / a);
  }
  c = {r, g, b, a};
}

void PixelAccess::setColor(const Color& c) {
  uint32_t* p = pixel();
  if (!p) return;
  uint32_t r = c.red, g = c.green, b = c.blue;
  const uint32_t a = c.alpha;
  if (premultiplied) {
    // Stored colour components can never exceed alpha.
    r = r > a ? a : r;
    g = g > a ? a : g;
    b = b > a ? a : b;
  } else {
    // The reverse step: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
    r = (r * a + 127) / 255;
    g = (g * a + 127) / 255;
    b = (b * a + 127) / 255;
  }
  *p = (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace krvtk
