/*
 * Wraps an image id only if gKRVImageTable has it; otherwise gives null.
 */
#include "KRVImageFactory.h"

#include "CKRVBitmapWrapper.h"
#include "KRVImageTable.h"

KRVBitmap* krvCreateImage(uint32_t imageId) {
  return findImageTableEntry(gKRVImageTable, imageId) ? new Halcyra::CKRVBitmapWrapper(imageId) : nullptr;
}
