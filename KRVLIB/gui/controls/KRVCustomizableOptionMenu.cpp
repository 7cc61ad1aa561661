/*
 * Lays out, paints and hit-tests a list of rows and turns a click into a value from 0 to 1. Each
 * row gets its rectangle when it is added; drawing and rowAt both rely on these rectangles, while
 * fitToRows later sizes the view to hold them. The selection changes from inside by a click or
 * from outside through setValue, and the two use matching formulas. The owner link may be null, so
 * it is checked before use.
 */
#include "KRVCustomizableOptionMenu.h"

#include <cmath>
#include <cstring>

#include "KRVCustomizableOptionMenuPackageHandler.h"
#include "KRVDrawRoundRect.h"
#include "KRVGuiDefaults.h"
#include "KRVRectHit.h"
#include "KRVValueGuards.h"

namespace {

constexpr KRVColor kFrame{208, 224, 238, 200};
constexpr KRVColor kFill{22, 23, 26, 200};
constexpr KRVColor kText{184, 184, 184, 255};
constexpr KRVColor kSelected{50, 88, 141, 255};
constexpr KRVColor kSelectedText{245, 246, 249, 255};
constexpr double kRowRadius = 4;

}  // namespace

KRVCustomizableOptionMenu::KRVCustomizableOptionMenu(const KRVRect& rect, int32_t tag)
    : KRVCustomControl(rect, tag, nullptr), hitRect(rect) {
  hostAutomatable = false;
  rowWidth = rect.right - rect.left - 2 * marginX;
  // One row above the first row's place, so that addItem moves it down onto it.
  nextRowRect = makeNormalizedRect(
      {rect.left + marginX, rect.top + marginY - rowHeight, rect.left + marginX + rowWidth, rect.top + marginY});
}

KRVCustomizableOptionMenu::~KRVCustomizableOptionMenu() {
  // The owner is told while this object still exists, so that it can drop its link to the menu.
  if (owner) owner->forgetMenu();
  owner = nullptr;
}

void KRVCustomizableOptionMenu::addItem(const char* text, int32_t id) {
  // With the menu's top at 0, the running rectangle starts at -16 to 4; the first row lands at 4
  // to 24 and the second at 24 to 44.
  nextRowRect.top += rowHeight;
  nextRowRect.bottom += rowHeight;
  // Zeroed first, so the shorter copy below always leaves a terminator and a null text gives an
  // empty row.
  KRVOptionMenuItem item{};
  if (text) std::strncpy(item.text, text, sizeof item.text - 1);
  item.rect = nextRowRect;
  item.id = id;
  items.push_back(item);
  layoutDirty = true;
}

void KRVCustomizableOptionMenu::closeOwnerPopup() {
  if (!owner) return;
  owner->closePopup();
  owner->redraw();
}

void KRVCustomizableOptionMenu::pressOutside(const KRVButtonState& buttons) {
  // Other buttons leave the popup open.
  if (!(buttons & kKRVButtonLeft)) return;
  closeOwnerPopup();
  valueChanged();
  hoveredRow = -1;
  redraw();
}

void KRVCustomizableOptionMenu::fitToRows() {
  if (!layoutDirty) return;
  // Three rows give a height of 3 * 20 + 2 * 4 = 68. The view moves to the origin, and hitRect is
  // left as it was.
  setViewSize({0, 0, rowWidth + 2 * marginX, double(items.size()) * rowHeight + 2 * marginY});
  layoutDirty = false;
}

void KRVCustomizableOptionMenu::setValue(double v) {
  if (std::isnan(v)) return;
  // The base clamps v and drops it during an edit; the row below is worked out from v either way.
  KRVCustomControl::setValue(v);
  const int32_t n = getItemCount();
  // Saturated, so a huge value lands off the rows; an infinite one is off them
  // whatever the count (with one row the product would not be a number).
  const int32_t i = std::isinf(v) ? (v > 0 ? INT32_MAX : -1) : krvTruncToInt((n - 1) * v + 0.5);
  if (i < 0) {
    hoveredRow = selectedRow = -1;
    return;
  }
  hoveredRow = -1;
  // With 5 rows, 0.5 gives row 2, while 1.3 gives 5, which is past the end and clears the
  // selection. An empty list ends up here for any v from 0 to 1.
  if (i >= n) {
    selectedRow = -1;
    return;
  }
  selectedRow = i;
  redraw();
}

void KRVCustomizableOptionMenu::setTag(int32_t t) {
  // Stopping on an unchanged tag also ends the round trip should the owner pass the same tag back.
  if (t == tag || t < 0) return;
  KRVCustomControl::setTag(t);
  if (owner) owner->setTag(t);
}

void KRVCustomizableOptionMenu::drawRowText(KRVDrawContext* context, const KRVOptionMenuItem& item) {
  const KRVRect& r = item.rect;
  // Both side edges move by the same inset, so the text shifts right without its box getting
  // narrower.
  context->drawTextInRect(item.text,
                          {r.left + textInsetX, r.top + textOffsetY, r.right + textInsetX, r.bottom + textOffsetY},
                          kKRVTextAlignLeft);
}

void KRVCustomizableOptionMenu::draw(KRVDrawContext* context) {
  if (!context) return;
  context->setLineWidth(2);
  context->setFrameColor(kFrame);
  context->setFillColor(kFill);
  context->drawRect(rect, kKRVDrawFilledAndStroked);

  context->setFontColor(kText);
  context->setFont(gFontArial12);
  for (const KRVOptionMenuItem& item : items) drawRowText(context, item);

  // The index is checked against the current count before it is used on items.
  if (selectedRow >= 0 && selectedRow < getItemCount()) {
    const KRVOptionMenuItem& item = items[size_t(selectedRow)];
    // The highlight is painted only when the row overlaps hitRect vertically.
    if (item.rect.bottom >= hitRect.top && hitRect.bottom >= item.rect.top) {
      context->setFillColor(kSelected);
      drawRoundRect(item.rect, kKRVDrawFilled, context, kRowRadius);
      context->setFontColor(kSelectedText);
      // The opaque fill has covered the text drawn in the first pass, so it is drawn again in the
      // selected colour.
      drawRowText(context, item);
    }
  }
  // Comes last, so that the selected row's fill cannot hide the frame around a hovered row.
  if (hoveredRow >= 0 && hoveredRow < getItemCount()) {
    context->setFrameColor(kFrame);
    drawRoundRect(items[size_t(hoveredRow)].rect, kKRVDrawStroked, context, kRowRadius);
  }
}

int32_t KRVCustomizableOptionMenu::rowAt(const KRVPoint& where) const {
  // A point outside hitRect is on no row, even if a row's rectangle holds it.
  if (!krvContains(hitRect, where)) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (krvContains(items[i].rect, where)) return int32_t(i);
  }
  return -1;
}

KRVMouseResult KRVCustomizableOptionMenu::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandled;
  const int32_t row = rowAt(where);
  if (row < 0) {
    pressOutside(buttons);
    return kKRVMouseHandled;
  }
  const int32_t n = getItemCount();
  selectedRow = row;
  // Row 2 of 5 becomes 0.5, which setValue maps back to row 2.
  value = n > 1 ? double(row) / (n - 1) : 0.0;  // a single row has no spread to divide
  // The owner acts on the new row in its closePopup, before anyone hears the value.
  closeOwnerPopup();
  valueChanged();
  hoveredRow = -1;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVCustomizableOptionMenu::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  const int32_t h = rowAt(where);
  // Redraws only when the pointer changes rows, not on each move.
  if (h != hoveredRow) {
    hoveredRow = h;
    redraw();
  }
  return kKRVMouseHandled;
}

KRVMouseResult KRVCustomizableOptionMenu::onMouseEntered(const KRVPoint&, const KRVButtonState&) {
  return kKRVMouseHandled;
}

KRVMouseResult KRVCustomizableOptionMenu::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  // No move inside the menu follows to clear the hovered row, so it is cleared here.
  hoveredRow = -1;
  redraw();
  return kKRVMouseHandled;
}
