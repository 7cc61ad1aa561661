#include "ProductImage.h"

#include "CKRVBitmapWrapper.h"
#include "KRVImageTable.h"

namespace {

KRVBitmap* imageIfEmbedded(uint32_t id) {
  return findImageTableEntry(gKRVImageTable, id) ? new Halcyra::CKRVBitmapWrapper(id) : nullptr;
}

}  // namespace

ProductImage::ProductImage(uint32_t imageId) : KRVBitmapAutoReleaseHandler(imageIfEmbedded(imageId)), id(imageId) {}
