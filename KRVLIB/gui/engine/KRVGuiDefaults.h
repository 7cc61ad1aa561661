// The process-wide fonts, bar colours and logo every editor, the preset bar
// and the browser draw with; made when the library loads. The fonts are kept
// for the life of the process; the logo goes with the library.
#pragma once

#include <cstdint>

#include "KRVBitmap.h"
#include "KRVColor.h"
#include "KRVFont.h"

extern KRVFont* gFontArial12;
extern KRVFont* gFontArial10;
extern KRVFont* gFontArial14;
// The same font object as gFontArial14, without a reference of its own.
extern KRVFont* gFontMenu;
extern KRVFont* gFontInfoArial10;
extern KRVFont* gFontComicSans32;

extern KRVColor gColorBarGrey;
extern KRVColor gColorBarLight;
extern KRVColor gColorBarWhite;

// The maker's logo (image 90001); the field of its release holder.
extern KRVBitmap*& gLogoBitmap;
constexpr uint32_t kKRVLogoImageId = 90001;
