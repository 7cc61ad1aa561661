/*
 * Draws the about box and turns mouse events into an opened link, a hover underline or a
 * notification that the box was clicked. Mouse moves keep linkHovered current, and draw reads it
 * to decide on the underline. The link zone is put in order once, in the constructor, and both the
 * hit test and the underline rely on that.
 */
#include "CInfo.h"

#include <algorithm>
#include <cstdio>

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"
#include "KRVPresetPaths.h"
#include "KRVValueGuards.h"

namespace {

constexpr KRVColor kTextColor{200, 200, 200, 255};
constexpr KRVColor kUnderlineColor{54, 151, 206, 255};

// Layout corners may come in either order; with left = 80 and right = 20 the test in onLink could
// never succeed, so the pair becomes 20 and 80.
KRVRect normalised(const KRVRect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

}  // namespace

CInfo::CInfo(const Layout& layout, KRVBitmap* image, const char* productVersion)
    : KRVCustomControl(layout.box, layout.tag, image),
      boxRect(layout.box),
      linkRect(normalised(layout.link)),
      versionRect(layout.versionText),
      creditLine(layout.creditLine),
      creditRect(layout.creditText) {
  // A null version leaves just "v."; "1.2.34" is cut to "v.1.2.3" to leave room for the
  // terminator.
  std::snprintf(versionText, sizeof versionText, "v.%s", productVersion ? productVersion : "");
  value = 0.0;
}

bool CInfo::onLink(const KRVPoint& p) const {
  return p.x >= linkRect.left && p.x <= linkRect.right && p.y >= linkRect.top && p.y <= linkRect.bottom;
}

void CInfo::draw(KRVDrawContext* context) {
  if (!context) return;
  if (bitmap) context->drawBitmap(bitmap, rect, {0, 0}, 1.0f);
  context->setFontColor(kTextColor);
  context->setFont(gFontArial12);
  context->drawTextInRect(versionText, versionRect, kKRVTextAlignLeft);
  if (creditLine) {
    context->setFont(gFontArial10);
    context->drawTextInRect(creditLine, creditRect, kKRVTextAlignCenter);
  }
  if (linkHovered) {
    context->setFrameColor(kUnderlineColor);
    context->drawLine(linkRect.left, linkRect.bottom - 4, linkRect.right, linkRect.bottom - 4);
  }
}

KRVMouseResult CInfo::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (onLink(where)) {
    openUrl(nullptr);  // the maker's page; the box stays open
    return kKRVMouseHandledNoMoreEvents;
  }
  // The panel hides the box on every notification, whichever way the value went.
  value = krvTruncToInt(value + 0.5) != 0 ? 0.0 : 1.0;
  // The value has flipped between 0 and 1 by now, so successive clicks carry different values.
  valueChanged();
  redraw();
  return kKRVMouseHandledNoMoreEvents;
}

KRVMouseResult CInfo::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  if (onLink(where)) {
    linkHovered = true;
    redraw();
  } else if (linkHovered) {
    // Leaving the zone redraws once to remove the underline; further moves outside it cost no
    // redraw.
    linkHovered = false;
    redraw();
  }
  return kKRVMouseHandled;
}
