// The about box of both panels: a picture as large as the panel with the
// product version on it and a link zone that opens the maker's web page.
// Any other left click on it asks the panel to hide it.
#pragma once

#include "KRVCustomControl.h"

class CInfo : public KRVCustomControl {
 public:
  // What each edition's box shows where.
  struct Layout {
    KRVRect box;
    int32_t tag;
    // The link zone; edges count as inside.
    KRVRect link;
    KRVRect versionText;
    // A line centred at the foot of the box, or null for none.
    const char* creditLine;
    KRVRect creditText;
  };

  static constexpr int kVersionBytes = 8;

  // The version text is "v." and the product version, cut to 7 characters.
  CInfo(const Layout& layout, KRVBitmap* image, const char* productVersion);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;

  const char* getVersionText() const { return versionText; }
  const char* getCreditLine() const { return creditLine; }
  const KRVRect& getLinkRect() const { return linkRect; }
  bool isLinkHovered() const { return linkHovered; }

 private:
  bool onLink(const KRVPoint& where) const;

  char versionText[kVersionBytes];
  KRVRect boxRect;
  KRVRect linkRect;
  KRVRect versionRect;
  const char* creditLine;
  KRVRect creditRect;
  bool linkHovered = false;
};
