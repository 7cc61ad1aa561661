// An image by image id. remember/forget exist but do not count: the owner
// deletes the bitmap.
#pragma once

#include "KRVResource.h"

class KRVBitmapPixelAcces;

class KRVBitmap : public KRVResource {
 public:
  virtual double getWidth() = 0;
  virtual double getHeight() = 0;
  // Owned by the caller (count 1); null without image object.
  virtual KRVBitmapPixelAcces* createPixelAccess() = 0;
};
