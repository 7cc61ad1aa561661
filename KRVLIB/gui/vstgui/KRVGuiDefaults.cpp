#include "KRVGuiDefaults.h"

#include "CKRVBitmapWrapper.h"
#include "KRVBitmapAutoReleaseHandler.h"
#include "KRVFontFactory.h"
#include "KRVPresetDatabase.h"

KRVFont* gFontArial12 = krvCreateFont("Arial", 12);
KRVFont* gFontArial10 = krvCreateFont("Arial", 10);
KRVFont* gFontArial14 = krvCreateFont("Arial", 14);
KRVFont* gFontMenu = gFontArial14;
KRVFont* gFontInfoArial10 = krvCreateFont("Arial", 10);
KRVFont* gFontComicSans32 = krvCreateFont("Comic Sans MS", 32);

KRVColor gColorBarGrey{184, 184, 184, 255};
KRVColor gColorBarLight{219, 219, 219, 255};
KRVColor gColorBarWhite{250, 250, 250, 255};

namespace {

// The logo is the photo of designer 0, the maker's own presets; the link
// goes before the logo does.
class LogoHolder : public KRVBitmapAutoReleaseHandler {
 public:
  LogoHolder() : KRVBitmapAutoReleaseHandler(new Halcyra::CKRVBitmapWrapper(kKRVLogoImageId)) {
    setDesignerPhoto(bitmap);
  }
  ~LogoHolder() override { setDesignerPhoto(nullptr); }
};

LogoHolder gLogoHolder;

}  // namespace

KRVBitmap*& gLogoBitmap = gLogoHolder.bitmap;
