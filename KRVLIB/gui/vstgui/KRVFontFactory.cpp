/*
 * Makes font wrappers; a null family gives null, not a default font.
 */
#include "KRVFontFactory.h"

#include "CKRVFontWrapper.h"

KRVFont* krvCreateFont(const char* family, double size) {
  return family ? new Halcyra::CKRVFontWrapper(family, size) : nullptr;
}
