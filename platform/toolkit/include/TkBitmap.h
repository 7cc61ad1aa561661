#pragma once
// An image with a scale factor: its logical size is its pixel size divided by
// the scale (the editor's images are stored at twice their logical size).
#include <cstddef>
#include <cstdint>

#include "TkGeometry.h"
#include "TkReferenceCounted.h"

struct _cairo_surface;

namespace krvtk {

class DrawContext;

class Bitmap : public ReferenceCounted {
 public:
  Bitmap() = default;
  ~Bitmap() override;

  // Decodes PNG bytes held in memory; false (and no image) when they are not a PNG.
  bool loadPng(const void* bytes, size_t byteCount, double scaleFactor = 2.0);
  // A fully transparent image of that many pixels.
  void setEmptyImage(int32_t pixelWidth, int32_t pixelHeight, double scaleFactor = 2.0);
  bool hasImage() const { return surface != nullptr; }
  void releaseImage();

  // Logical size (pixels / scale); 0 without image.
  virtual double getWidth();
  virtual double getHeight();
  int32_t getPixelWidth() const;
  int32_t getPixelHeight() const;
  double getScaleFactor() const { return scale; }
  void setScaleFactor(double factor);

  // Draws the part that starts at offset (logical units inside the image) into
  // dest, clipped to dest, with opacity alpha.
  virtual void draw(DrawContext& context, const Rect& dest, const Point& offset = {}, float alpha = 1.0f);

  bool writePng(const char* path) const;
  // Copies the pixels (premultiplied 32-bit ARGB, native byte order) into
  // rows of `stride` bytes, as far as both images reach; false without image.
  bool copyPixels(uint8_t* dest, int32_t width, int32_t height, int32_t stride) const;

  // Toolkit-internal: the image surface (null without image).
  _cairo_surface* imageSurface() const { return surface; }
  void adoptImageSurface(_cairo_surface* image, double scaleFactor);

 private:
  _cairo_surface* surface = nullptr;
  double scale = 1.0;
};

}  // namespace krvtk
