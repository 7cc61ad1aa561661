/*
 * Gives the engine an off-screen drawing surface whose lifetime follows the wrapper's count. The
 * constructor makes the surface the draw target of the shared drawing operations, and copyTo later
 * paints its bitmap into a control view. Without a surface the object still counts, but copyTo
 * draws nothing and getBitmap gives null.
 */
#include "CKRVOffscreenContextWrapper.h"

#include "CKRVBaseControlWrapper.h"
#include "CKRVBitmapWrapper.h"

namespace Halcyra {

CKRVOffscreenContextWrapper::CKRVOffscreenContextWrapper(krvtk::Frame* frame, double width, double height) {
  // A width of 0.5 fails the test, and so does NaN, because its comparisons are false.
  if (frame && width >= 1.0 && height >= 1.0) surface = krvtk::OffscreenContext::create(frame, width, height, 1.0);
  if (!surface) return;
  surface->setDrawMode(krvtk::kAntiAliasing);
  drawTarget = surface;
}

CKRVOffscreenContextWrapper::~CKRVOffscreenContextWrapper() {
  if (surface) surface->forget();
}

void CKRVOffscreenContextWrapper::remember() {
  if (surface) surface->remember();
  ++count;
}

void CKRVOffscreenContextWrapper::forget() {
  if (count-- > 1) {
    if (surface) surface->forget();
    return;
  }
  delete this;  // the destructor drops the last surface reference
}

void CKRVOffscreenContextWrapper::setOrigin(const KRVPoint& point) { origin = point; }

void CKRVOffscreenContextWrapper::copyTo(KRVDrawContext* target, const KRVRect& dest) {
  // The target must be a control view that has a draw target at that moment; anything else is
  // skipped.
  auto* view = dynamic_cast<CKRVBaseControlWrapper*>(target);
  krvtk::DrawContext* into = view ? view->getDrawTarget() : nullptr;
  if (!surface || !into || !surface->getBitmap()) return;
  surface->getBitmap()->draw(*into, {dest.left, dest.top, dest.right, dest.bottom}, {0, 0}, 1.0f);
}

KRVBitmap* CKRVOffscreenContextWrapper::getBitmap() {
  if (!surface || !surface->getBitmap()) return nullptr;
  return CKRVBitmapWrapper::around(surface->getBitmap());
}

}  // namespace Halcyra
