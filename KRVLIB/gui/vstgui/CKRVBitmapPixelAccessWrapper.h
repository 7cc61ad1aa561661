// KRVBitmapPixelAcces over a toolkit pixel accessor. Its count and the
// accessor's move in step, so both go with the last forget.
#pragma once

#include "KRVBitmapPixelAcces.h"
#include "TkPixelAccess.h"

namespace Halcyra {

class CKRVBitmapPixelAccessWrapper : public KRVBitmapPixelAcces {
 public:
  // Takes over the accessor's creation reference; null gives an accessor without pixels.
  explicit CKRVBitmapPixelAccessWrapper(krvtk::PixelAccess* toolkitAccessor) : accessor(toolkitAccessor) {}
  CKRVBitmapPixelAccessWrapper(const CKRVBitmapPixelAccessWrapper&) = delete;
  CKRVBitmapPixelAccessWrapper& operator=(const CKRVBitmapPixelAccessWrapper&) = delete;

  void remember() override;
  void forget() override;
  bool setPosition(uint32_t x, uint32_t y) override;
  bool next() override;
  bool previous() override;
  uint32_t getX() override;
  uint32_t getY() override;
  void getColor(KRVColor& color) override;
  void setColor(const KRVColor& color) override;

  krvtk::PixelAccess* getToolkitAccessor() const { return accessor; }
  int32_t getCount() const { return count; }

 private:
  ~CKRVBitmapPixelAccessWrapper() override = default;
  krvtk::PixelAccess* accessor;
  int32_t count = 1;
};

}  // namespace Halcyra
