// Walks the pixels of a bitmap's image (image pixels, twice the unzoomed
// units for embedded images). Counted: 1 for the creator at first.
#pragma once

#include <cstdint>

#include "KRVColor.h"

class KRVBitmapPixelAcces {
 public:
  virtual ~KRVBitmapPixelAcces() = default;
  virtual void remember() = 0;
  virtual void forget() = 0;
  virtual bool setPosition(uint32_t x, uint32_t y) = 0;
  virtual bool next() = 0;
  virtual bool previous() = 0;
  virtual uint32_t getX() = 0;
  virtual uint32_t getY() = 0;
  virtual void getColor(KRVColor& color) = 0;
  virtual void setColor(const KRVColor& color) = 0;
};
