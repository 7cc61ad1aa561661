/*
 * Fills a browser column with the groups of one preset bank and works out which designer's photo
 * belongs to the preset shown. Choosing a bank kind drives both: the items are rebuilt, then the
 * photo is updated from the selected group and entry. Code that changes the selection directly
 * must call updateDesignerLogo itself, since the fields are plain data.
 */
#include "KRVCategoryColumn.h"

#include <cstdio>

#include "KRVDesignerLogo.h"
#include "KRVPresetColumns.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetRecord.h"
#include "KRVProductHooks.h"

namespace {

// Info word 1 of the factory preset behind a bank's entry; -1 for none.
int32_t designerOfEntry(int32_t bankKind, int32_t group, int32_t index) {
  // Out-of-range positions are turned away before the lookup, so an unset selection of -1 simply
  // yields no designer.
  if (group < 0 || group >= kKRVBankGroupSlots || index < 0 || index >= kKRVGroupEntrySlots) return -1;
  const KRVPresetEntry* entry = findPresetEntry(bankKind, group, index);
  if (!entry || entry->factoryIndex < 0) return -1;
  int32_t info[2] = {-1, -1};
  getFactoryPreset(entry->factoryIndex, nullptr, nullptr, info);
  return info[1];
}

}  // namespace

KRVCategoryColumn::KRVCategoryColumn(const KRVRect& rect, int32_t tag, KRVDesignerLogo* photo)
    : KRVPresetCustomMenu(rect, tag), designerPhoto(photo) {
  layoutCells();
}

int32_t KRVCategoryColumn::countItems() {
  const KRVPresetBank* bank = presetBank(bankKind);
  return bank ? bank->count : 0;
}

void KRVCategoryColumn::getCellText(int32_t cell, char* text) {
  char name[kKRVGroupNameSize];
  // Starts empty so that the cell is blank if no name is written.
  name[0] = '\0';
  getGroupName(bankKind, cell, name);
  std::snprintf(text, kCellTextBytes, "%s", name);
}

void KRVCategoryColumn::setBankKind(int32_t kind) {
  bankKind = kind;
  highlightColor = krvBankHighlight(kind);
  // Must follow the store of bankKind, because countItems reads it to find the bank.
  rebuildItems();
  updateDesignerLogo();
}

void KRVCategoryColumn::updateDesignerLogo() {
  int32_t d = -1;
  if (selectedGroup >= 0) {
    if (bankKind == kKRVCategoryBank) {
      d = designerOfEntry(kKRVCategoryBank, selectedGroup, selectedIndex);
    } else if (bankKind == kKRVDesignerBank) {
      // On "All" the entry's own designer; a designer's group names its designer.
      if (cursor == 0) d = designerOfEntry(kKRVDesignerBank, 0, selectedIndex);
      // Row 0 is "All", so the designers start at row 1: cursor 3 gives designer 2.
      if (cursor >= 1) d = cursor - 1;
    }
  }
  // An unchanged designer skips the redraw.
  if (!designerPhoto || designerPhoto->designerId == d) return;
  designerPhoto->designerId = d;
  designerPhoto->redraw();
}
