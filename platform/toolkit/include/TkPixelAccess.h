#pragma once
// Walks and edits the pixels of a bitmap's image (image pixels, rows top down).
#include <cstdint>

#include "TkBitmap.h"

namespace krvtk {

class PixelAccess : public ReferenceCounted {
 public:
  // Null when the bitmap has no image. premultiplied: colours are read and
  // written as stored (premultiplied by alpha); otherwise converted.
  static PixelAccess* create(Bitmap* bitmap, bool premultiplied = true);
  ~PixelAccess() override;

  bool setPosition(uint32_t x, uint32_t y);  // false (no move) outside the image
  bool next();                               // along the row, then the next row; false at the last pixel
  bool previous();                           // false at the first pixel
  uint32_t getX() const { return x; }
  uint32_t getY() const { return y; }
  uint32_t getBitmapWidth() const { return width; }
  uint32_t getBitmapHeight() const { return height; }
  void getColor(Color& color) const;
  void setColor(const Color& color);

 private:
  PixelAccess(Bitmap* bitmap, bool premultiplied);
  uint32_t* pixel() const;

  Bitmap* bitmap;
  bool premultiplied;
  uint32_t width = 0, height = 0, stride = 0;
  uint32_t x = 0, y = 0;
};

}  // namespace krvtk
