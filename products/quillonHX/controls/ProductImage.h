// One process-wide image of the edition's embedded table, made when the
// library loads and deleted when it unloads. An id the table lacks makes no
// bitmap, so the panel leaves out the control that needs it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KRVBitmapAutoReleaseHandler.h"

class ProductImage : public KRVBitmapAutoReleaseHandler {
 public:
  explicit ProductImage(uint32_t imageId);

  const uint32_t id;
};

// The bitmap of the image with that id among images; null for an id not
// among them (or one the table lacks).
template <size_t N>
KRVBitmap* findProductImage(const ProductImage (&images)[N], uint32_t id) {
  for (const ProductImage& image : images)
    if (image.id == id) return image.bitmap;
  return nullptr;
}
