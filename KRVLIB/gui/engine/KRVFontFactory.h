// Fonts for the platform-neutral side, made by the toolkit implementation.
#pragma once

#include "KRVFont.h"

// A new font (count 1, owned by the caller) of the family at that size in
// points; null for a null family.
KRVFont* krvCreateFont(const char* family, double size);
