/*
 * Creates the bitmap from the id and keeps the id for lookups.
 */
#include "ProductImage.h"

#include "KRVImageFactory.h"

ProductImage::ProductImage(uint32_t imageId) : KRVBitmapAutoReleaseHandler(krvCreateImage(imageId)), id(imageId) {}
