// KRVOffscreenContext over a toolkit off-screen context. Counted: 1 for the
// creator at first; the surface's reference goes with the last forget.
#pragma once

#include "CKRVDrawContextOps.h"
#include "KRVOffscreenContext.h"
#include "TkOffscreenContext.h"

namespace krvtk {
class Frame;
}

namespace Halcyra {

class CKRVOffscreenContextWrapper : public CKRVDrawContextOps<KRVOffscreenContext> {
 public:
  // No surface without a frame or for a width or height below 1.
  CKRVOffscreenContextWrapper(krvtk::Frame* frame, double width, double height);
  CKRVOffscreenContextWrapper(const CKRVOffscreenContextWrapper&) = delete;
  CKRVOffscreenContextWrapper& operator=(const CKRVOffscreenContextWrapper&) = delete;

  void remember() override;
  void forget() override;
  void setOrigin(const KRVPoint& point) override;
  void copyTo(KRVDrawContext* target, const KRVRect& dest) override;
  KRVBitmap* getBitmap() override;

  krvtk::OffscreenContext* getSurface() const { return surface; }
  int32_t getCount() const { return count; }

 private:
  ~CKRVOffscreenContextWrapper() override;
  krvtk::OffscreenContext* surface = nullptr;
  int32_t count = 1;
};

}  // namespace Halcyra
