/*
 * Passes pixel reads and writes through to the toolkit accessor, converting colours between the
 * two types. Without an accessor, moves report false, positions read 0 and colours are left alone.
 */
#include "CKRVBitmapPixelAccessWrapper.h"

namespace Halcyra {

void CKRVBitmapPixelAccessWrapper::remember() {
  if (accessor) accessor->remember();
  ++count;
}

void CKRVBitmapPixelAccessWrapper::forget() {
  if (accessor) accessor->forget();
  // Tests the count before the decrement: 2 becomes 1 and returns, 1 becomes 0 and deletes the
  // object, so no caller may use it after its last forget.
  if (count-- > 1) return;
  accessor = nullptr;
  delete this;
}

bool CKRVBitmapPixelAccessWrapper::setPosition(uint32_t x, uint32_t y) {
  return accessor && accessor->setPosition(x, y);
}

bool CKRVBitmapPixelAccessWrapper::next() { return accessor && accessor->next(); }

bool CKRVBitmapPixelAccessWrapper::previous() { return accessor && accessor->previous(); }

uint32_t CKRVBitmapPixelAccessWrapper::getX() { return accessor ? accessor->getX() : 0; }

uint32_t CKRVBitmapPixelAccessWrapper::getY() { return accessor ? accessor->getY() : 0; }

void CKRVBitmapPixelAccessWrapper::getColor(KRVColor& color) {
  if (!accessor) return;
  krvtk::Color c;
  accessor->getColor(c);
  color = {c.red, c.green, c.blue, c.alpha};
}

void CKRVBitmapPixelAccessWrapper::setColor(const KRVColor& color) {
  if (accessor) accessor->setColor({color.red, color.green, color.blue, color.alpha});
}

}  // namespace Halcyra
