/*
 * Holds one reference to a toolkit bitmap and gives it back in the destructor, whether the bitmap
 * was created here or shared. An empty wrapper measures 0 by 0 and offers no pixel access.
 */
#include "CKRVBitmapWrapper.h"

#include "CKRVBitmap.h"
#include "CKRVBitmapPixelAccessWrapper.h"
#include "TkPixelAccess.h"

namespace Halcyra {

CKRVBitmapWrapper::CKRVBitmapWrapper(uint32_t imageId) {
  if (imageId != kNoImageId) bitmap = new CKRVBitmap(imageId);
}

CKRVBitmapWrapper* CKRVBitmapWrapper::around(krvtk::Bitmap* shared) {
  auto* wrapper = new CKRVBitmapWrapper(kNoImageId);
  wrapper->bitmap = shared;
  // Balances the destructor's forget; without it the shared bitmap would lose a reference that its
  // other owner still counts on.
  if (shared) shared->remember();
  return wrapper;
}

CKRVBitmapWrapper::~CKRVBitmapWrapper() {
  if (bitmap) bitmap->forget();
}

double CKRVBitmapWrapper::getWidth() { return bitmap ? bitmap->getWidth() : 0.0; }

double CKRVBitmapWrapper::getHeight() { return bitmap ? bitmap->getHeight() : 0.0; }

KRVBitmapPixelAcces* CKRVBitmapWrapper::createPixelAccess() {
  if (!bitmap) return nullptr;
  bitmap->getWidth();  // decodes an image that was never drawn or measured
  return new CKRVBitmapPixelAccessWrapper(krvtk::PixelAccess::create(bitmap, true));
}

krvtk::Bitmap* CKRVBitmapWrapper::toolkitBitmapOf(KRVBitmap* bitmap) {
  // The cast also turns a bitmap of another class into null.
  auto* wrapper = dynamic_cast<CKRVBitmapWrapper*>(bitmap);
  return wrapper ? wrapper->bitmap : nullptr;
}

}  // namespace Halcyra
