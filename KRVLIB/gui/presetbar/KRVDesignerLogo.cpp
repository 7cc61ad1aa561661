/*
 * Shows a designer's photo, or initials where there is none, and opens the designer's address on a
 * click. Each draw looks up designerId and refreshes the address, which the mouse handlers then
 * rely on, so a click acts on what was last drawn. A press outside the photo sets a flag and
 * publishes the control instead.
 */
#include "KRVDesignerLogo.h"

#include <cstring>

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetPaths.h"
#include "KRVRectHit.h"

namespace {

constexpr KRVColor kFrame{208, 224, 238, 200};
constexpr KRVColor kFill{22, 23, 26, 150};
constexpr KRVColor kInitials{245, 242, 219, 255};
constexpr KRVColor kVeil{156, 203, 255, 50};
// Shorter addresses are no page to open.
constexpr size_t kShortestAddress = 8;

}  // namespace

KRVDesignerLogo::KRVDesignerLogo(const KRVRect& rect, int32_t tag) : KRVCustomControl(rect, tag, nullptr) {
  updateGeometry();
}

void KRVDesignerLogo::updateGeometry() {
  // Centred across, its bottom 10 pixels above the area's bottom.
  const double left = rect.left + ((rect.right - rect.left) - kPhotoSize) / 2;
  // An area from (0, 0) to (200, 140) puts the photo at 40, 10, 160, 130.
  photoRect = {left, rect.bottom - kPhotoSize - 10, left + kPhotoSize, rect.bottom - 10};
}

void KRVDesignerLogo::setViewSize(const KRVRect& r) {
  KRVCustomControl::setViewSize(r);
  updateGeometry();
}

// Takes the first character of the name and of what follows each blank: "Anna Maria Lee" becomes
// "A.M.L.". Three initials with their stops and the terminator need 7 of the 8 bytes; a null or
// empty name gives an empty text.
void KRVDesignerLogo::initialsOf(const char* name, char (&out)[8]) {
  size_t n = 0;
  out[0] = '\0';
  if (!name || !name[0]) return;
  const char* next = name;
  for (int k = 0; k < 3 && next && *next; ++k) {
    out[n++] = *next;
    out[n++] = '.';
    const char* blank = std::strchr(next, ' ');
    next = blank ? blank + 1 : nullptr;
  }
  out[n] = '\0';
}

void KRVDesignerLogo::draw(KRVDrawContext* context) {
  if (!context) return;
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  context->setLineWidth(2);
  context->setFrameColor(kFrame);
  context->setFillColor(kFill);
  context->drawRect(rect, kKRVDrawFilled);
  // Open at the top, towards the group column above.
  context->drawLine(l, t, l, b);
  context->drawLine(l, b, r, b);
  context->drawLine(r, b, r, t);

  // The address is emptied too, or a click would still open the page of the designer shown before.
  if (designerId < 0) {
    address[0] = '\0';
    return;
  }
  char name[kKRVGroupNameSize];
  KRVBitmap* photo = nullptr;
  getDesignerInfo(designerId, name, &photo, address);
  if (photo) {
    context->drawBitmap(photo, photoRect, {0, 0}, 1.0f);
  } else {
    char initials[8];
    initialsOf(name, initials);
    context->setFont(gFontComicSans32);
    context->setFontColor(kInitials);
    if (initials[0]) context->drawTextInRect(initials, photoRect, kKRVTextAlignCenter);
  }
  if (hovered && std::strlen(address) > kShortestAddress) {
    context->setFrameColor(kVeil);
    context->setFillColor(kVeil);
    context->drawRect(photoRect, kKRVDrawFilledAndStroked);
  }
}

KRVMouseResult KRVDesignerLogo::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  // Cleared on every press, so the flag describes the latest one only.
  clickedBeside = 0;
  if (krvContains(photoRect, where)) {
    if ((buttons & kKRVButtonLeft) && address[0]) {
      hovered = 0;
      openUrl(address);
    }
  } else {
    // Set before valueChanged, so that a listener can already read it through wasClickedBeside.
    clickedBeside = 1;
    valueChanged();
  }
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVDesignerLogo::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  hovered = krvContains(photoRect, where) ? 1 : 0;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVDesignerLogo::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  clickedBeside = 0;
  hovered = 0;
  redraw();
  return kKRVMouseHandled;
}

bool KRVDesignerLogo::onWheel(const KRVPoint&, const float&, const KRVButtonState&) { return true; }
