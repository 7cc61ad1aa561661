/*
 * Shows a menu's entries in a grid and turns a press into a choice for the menu. The rectangle
 * comes from layout before the popup is built; afterwards entryRect is the one mapping from index
 * to cell, shared by drawing and hit testing so that both agree. Positions are frame coordinates
 * throughout, and each press that ends the popup goes through closePopup with an index, or -1 for
 * no choice.
 */
#include "MenuPopupView.h"

#include "TkFrame.h"

namespace krvtk {

MenuPopupView::MenuPopupView(OptionMenu* m, const Rect& r) : View(r), menu(m) {
  menu->remember();  // the menu outlives its open popup
}

MenuPopupView::~MenuPopupView() {
  // Compared first, so that a pointer to a different popup is left alone.
  if (menu->popupView == this) menu->popupView = nullptr;  // closed with its frame
  menu->forget();
}

Rect MenuPopupView::layout(const OptionMenu& menu, const Rect& anchor, const Rect& area) {
  // An empty menu still gets one row, and a column length of 0 cannot divide by zero.
  const int32_t n = std::max(1, menu.getNbEntries());
  const int32_t perColumn = std::max(1, menu.getNbItemsPerColumn());
  // Rounds up: 25 entries at 10 per column give 3 columns, so the popup is 480 wide and 180 high.
  const int32_t columns = (n + perColumn - 1) / perColumn;
  const double w = columns * kColumnWidth;
  const double h = std::min(n, perColumn) * kRowHeight;
  double left = std::min(anchor.left, area.right - w);
  double top = anchor.bottom + h <= area.bottom ? anchor.bottom : area.bottom - h;
  // These limits come last and win, so a popup larger than the area keeps its top left corner in
  // view.
  left = std::max(left, area.left);
  top = std::max(top, area.top);
  return {left, top, left + w, top + h};
}

Rect MenuPopupView::entryRect(int32_t index) const {
  const int32_t perColumn = std::max(1, menu->getNbItemsPerColumn());
  // Columns fill downwards: with 10 per column, index 12 lies in column 1, row 2, at 160, 36 from
  // the popup's corner.
  const double x = size.left + (index / perColumn) * kColumnWidth;
  const double y = size.top + (index % perColumn) * kRowHeight;
  return {x, y, x + kColumnWidth, y + kRowHeight};
}

int32_t MenuPopupView::entryAt(const Point& where) const {
  for (int32_t i = 0; i < menu->getNbEntries(); ++i)
    if (entryRect(i).contains(where)) return i;
  return -1;
}

void MenuPopupView::draw(DrawContext& context) {
  context.setFillColor({44, 44, 47, 255});
  context.drawRect(size, kDrawFilled);
  context.setFont(FontDesc::systemFont());
  for (int32_t i = 0; i < menu->getNbEntries(); ++i) {
    const MenuEntry* e = menu->getEntry(i);
    const Rect r = entryRect(i);
    if (e->isSeparator()) {
      context.setFrameColor({120, 120, 120, 255});
      context.drawLine({r.left + 4, (r.top + r.bottom) / 2}, {r.right - 4, (r.top + r.bottom) / 2});
      continue;
    }
    if (i == hover && !e->isTitle()) {
      context.setFillColor({101, 101, 107, 255});
      context.drawRect(r, kDrawFilled);
    }
    context.setFontColor(e->isTitle() ? Color{150, 150, 150, 255} : Color{235, 235, 235, 255});
    if ((menu->getStyle() & OptionMenu::kCheckStyle) && i == menu->getCurrentIndex())
      context.drawStringInRect("\xE2\x9C\x93", {r.left + 2, r.top, r.left + 16, r.bottom}, kAlignCenter);
    context.drawStringInRect(e->title, {r.left + 18, r.top, r.right - 4, r.bottom}, kAlignLeft);
  }
}

MouseResult MenuPopupView::onMouseDown(const Point& where, uint32_t buttons) {
  const int32_t i = size.contains(where) ? entryAt(where) : -1;
  const MenuEntry* e = menu->getEntry(i);
  if (size.contains(where) && (!e || e->isSeparator() || e->isTitle() || (e->flags & MenuEntry::kDisabled)))
    return kMouseHandledNoMoreEvents;  // a click on a row that cannot be chosen keeps it open
  // Reached with -1 for a press outside the popup. The result returned below is not kMouseHandled,
  // so the frame does not capture the mouse for this view.
  menu->closePopup(i);
  return kMouseHandledNoMoreEvents;
}

MouseResult MenuPopupView::onMouseMoved(const Point& where, uint32_t buttons) {
  const int32_t i = entryAt(where);
  // Redraws only when the row changes; off the rows the index is -1, which clears the highlight.
  if (i != hover) {
    hover = i;
    invalid();
  }
  return kMouseHandled;
}

bool MenuPopupView::onKeyDown(const KeyEvent& key) {
  if (key.virt == VirtualKey::kEscape) menu->closePopup(-1);
  return true;
}

}  // namespace krvtk
