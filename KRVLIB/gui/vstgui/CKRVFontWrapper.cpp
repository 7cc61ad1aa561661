/*
 * Pairs a wrapper count with the toolkit font's own count: both start at 1 and move together.
 */
#include "CKRVFontWrapper.h"

namespace Halcyra {

CKRVFontWrapper::CKRVFontWrapper(const char* name, double size) {
  if (name) font = new CKRVFontDesc(name, size);
}

CKRVFontWrapper::~CKRVFontWrapper() {
  if (font) font->forget();
}

void CKRVFontWrapper::remember() {
  if (font) font->remember();
  ++count;
}

void CKRVFontWrapper::forget() {
  // With count 2, the first forget releases one font reference and leaves 1; the second deletes
  // the wrapper, whose destructor releases the other.
  if (count-- > 1) {
    if (font) font->forget();
    return;
  }
  // The destructor drops the last reference.
  delete this;
}

const char* CKRVFontWrapper::getName() { return font ? font->getName().c_str() : nullptr; }

double CKRVFontWrapper::getSize() { return font ? font->getSize() : 0.0; }

CKRVFontDesc* CKRVFontWrapper::fontDescOf(KRVFont* f) {
  auto* wrapper = dynamic_cast<CKRVFontWrapper*>(f);
  return wrapper ? wrapper->font : nullptr;
}

}  // namespace Halcyra
