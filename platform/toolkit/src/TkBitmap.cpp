/*
 * Owns one cairo image surface and the scale that relates its pixels to drawing units. PNG data,
 * blank images and surfaces made elsewhere all enter through adoptImageSurface, which releases the
 * old surface and takes over the new one. Without a surface the sizes read as 0, and copying or
 * writing reports failure.
 */
#include "TkBitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "TkDrawContext.h"

namespace krvtk {

namespace {
// A read position over bytes that belong to the caller, which must stay valid until decoding ends.
struct MemoryReader {
  const unsigned char* bytes;
  size_t size;
  size_t pos = 0;
};

cairo_status_t readFromMemory(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<MemoryReader*>(closure);
  // Compares with what is left instead of adding to pos, which could overflow. A short read is an
  // error, never a partial copy.
  if (length > r->size - r->pos) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->bytes + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

// Every image is kept as premultiplied ARGB32, whatever the PNG held.
cairo_surface_t* toArgb(cairo_surface_t* image) {
  // Takes over the caller's reference: the result is either the same surface or a new one, with
  // the old one destroyed.
  if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32) return image;
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                                     cairo_image_surface_get_height(image));
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, image, 0, 0);
  // SOURCE copies colour and alpha as they are instead of blending them onto the new surface.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  return argb;
}
}  // namespace

Bitmap::~Bitmap() { releaseImage(); }

void Bitmap::releaseImage() {
  if (surface) cairo_surface_destroy(surface);
  surface = nullptr;
}

void Bitmap::adoptImageSurface(cairo_surface_t* image, double scaleFactor) {
  releaseImage();
  surface = image;
  setScaleFactor(scaleFactor);
}

// Zero, negative and NaN factors all fail the test and become 1, so the divisions in getWidth and
// getHeight have a positive divisor.
void Bitmap::setScaleFactor(double factor) { scale = factor > 0 ? factor : 1.0; }

bool Bitmap::loadPng(const void* bytes, size_t byteCount, double scaleFactor) {
  // The old image goes first, so a failed load leaves the bitmap empty rather than unchanged.
  releaseImage();
  if (!bytes || byteCount < 8) return false;
  MemoryReader reader{static_cast<const unsigned char*>(bytes), byteCount};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(readFromMemory, &reader);
  // On failure cairo returns an error surface, not null, and that must be destroyed too.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return false;
  }
  adoptImageSurface(toArgb(image), scaleFactor);
  return true;
}

void Bitmap::setEmptyImage(int32_t pixelWidth, int32_t pixelHeight, double scaleFactor) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth > 0 ? pixelWidth : 0,
                                                      pixelHeight > 0 ? pixelHeight : 0);
  adoptImageSurface(image, scaleFactor);
}

bool Bitmap::copyPixels(uint8_t* dest, int32_t width, int32_t height, int32_t stride) const {
  if (!surface || !dest || width <= 0 || height <= 0 || stride < width * 4) return false;
  // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* source = cairo_image_surface_get_data(surface);
  const int32_t sourceStride = cairo_image_surface_get_stride(surface);
  // Only the shared area is copied: a 100 by 50 image into a 64 by 64 buffer fills 64 columns of
  // 50 rows and leaves the other rows untouched.
  const int32_t columns = std::min(width, getPixelWidth());
  const int32_t rows = std::min(height, getPixelHeight());
  for (int32_t y = 0; y < rows; ++y)
    std::memcpy(dest + size_t(y) * size_t(stride), source + size_t(y) * size_t(sourceStride), size_t(columns) * 4);
  return true;
}

int32_t Bitmap::getPixelWidth() const { return surface ? cairo_image_surface_get_width(surface) : 0; }
int32_t Bitmap::getPixelHeight() const { return surface ? cairo_image_surface_get_height(surface) : 0; }
// Size in drawing units: 200 pixels at scale 2 are 100 wide.
double Bitmap::getWidth() { return getPixelWidth() / scale; }
double Bitmap::getHeight() { return getPixelHeight() / scale; }

void Bitmap::draw(DrawContext& context, const Rect& dest, const Point& offset, float alpha) {
  context.drawBitmap(*this, dest, offset, alpha);
}

bool Bitmap::writePng(const char* path) const {
  return surface && path && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace krvtk
