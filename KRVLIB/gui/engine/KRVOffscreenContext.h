// A drawing surface in memory. Counted: 1 for the creator at first.
#pragma once

#include "KRVDrawContext.h"

class KRVOffscreenContext : public KRVDrawContext {
 public:
  virtual void remember() = 0;
  virtual void forget() = 0;
  // Added to the coordinates of the drawing operations.
  virtual void setOrigin(const KRVPoint& origin) = 0;
  virtual void copyTo(KRVDrawContext* target, const KRVRect& dest) = 0;
  // A new bitmap over the surface's image, owned by the caller.
  virtual KRVBitmap* getBitmap() = 0;
};
