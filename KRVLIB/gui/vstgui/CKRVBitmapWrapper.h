// The KRVBitmap handed out for an image id. It does not count references:
// its owner deletes it.
#pragma once

#include <cstdint>

#include "KRVBitmap.h"
#include "TkBitmap.h"

namespace Halcyra {

class CKRVBitmapWrapper : public KRVBitmap {
 public:
  // The id with all bits set makes an empty wrapper.
  static constexpr uint32_t kNoImageId = 0xffffffffu;

  explicit CKRVBitmapWrapper(uint32_t imageId);
  // A wrapper around a toolkit bitmap (an off-screen surface's image) with a reference of its own.
  static CKRVBitmapWrapper* around(krvtk::Bitmap* shared);
  ~CKRVBitmapWrapper() override;
  CKRVBitmapWrapper(const CKRVBitmapWrapper&) = delete;
  CKRVBitmapWrapper& operator=(const CKRVBitmapWrapper&) = delete;

  void remember() override {}
  void forget() override {}
  double getWidth() override;
  double getHeight() override;
  KRVBitmapPixelAcces* createPixelAccess() override;

  // The toolkit bitmap behind the wrapper; null for an empty wrapper.
  krvtk::Bitmap* getToolkitBitmap() const { return bitmap; }
  // The toolkit bitmap of any KRVBitmap of ours; null for null or an empty one.
  static krvtk::Bitmap* toolkitBitmapOf(KRVBitmap* bitmap);

 private:
  krvtk::Bitmap* bitmap = nullptr;
};

}  // namespace Halcyra
