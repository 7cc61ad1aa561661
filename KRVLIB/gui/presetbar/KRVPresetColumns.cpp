/*
 * Fills the cell list with the presets of one bank group. The base class lays out, scrolls and
 * selects; this class supplies the item count and the texts, and notes a double click before
 * press() reports the pick. The group is a plain field, so after a change the items must be
 * rebuilt to bring the count up to date.
 */
#include "KRVPresetColumns.h"

#include <cstdio>

#include "KRVPresetDatabase.h"
#include "KRVPresetRecord.h"
#include "KRVRectHit.h"

KRVColor krvBankHighlight(int32_t bankKind) {
  return bankKind == kKRVUserBank ? KRVColor{49, 139, 119, 255} : KRVColor{50, 88, 141, 255};
}

// The base constructor cannot reach this class's countItems(), so the cells are laid out again
// here.
KRVPresetColumns::KRVPresetColumns(const KRVRect& rect, int32_t tag) : KRVPresetCustomMenu(rect, tag) { layoutCells(); }

int32_t KRVPresetColumns::countItems() {
  if (group < 0 || group >= kKRVBankGroupSlots) return 0;
  const int32_t n = getGroupSize(bankKind, group);
  // The last slot stays free: a full group shows 511 entries.
  return n < kItemSlots - 1 ? n : kItemSlots - 1;
}

void KRVPresetColumns::getCellText(int32_t cell, char* text) {
  char name[kKRVEntryFileNameSize];
  getPresetEntryName(bankKind, group, cell, name);
  std::snprintf(text, kCellTextBytes, cell < 10 ? "0%d. %.32s" : "%d. %.32s", int(cell), name);
}

void KRVPresetColumns::setBankKind(int32_t kind) {
  bankKind = kind;
  highlightColor = krvBankHighlight(kind);
  rebuildItems();
}

KRVMouseResult KRVPresetColumns::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if ((buttons & kKRVButtonDoubleClick) && krvContains(getListRect(), where)) {
    doubleClicked = 1;  // before the cell is selected, so the browser sees it with the click
  } else {
    redraw();
  }
  return press(where, buttons);
}
