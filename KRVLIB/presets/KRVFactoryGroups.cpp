// Fills the category and designer banks and a new state's factory records.
#include <cstdio>
#include <cstring>
#include <string>

#include "KRVDebugOutput.h"
#include "KRVParameterModel.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "KRVProductHooks.h"

namespace {

using NameLookup = void (*)(int32_t id, char* name);
// Ids 0..126: one fewer than the 128 group slots, because slot 0 is taken by "All".
constexpr int32_t kLookedUpIds = 127;

// Fits getDesignerInfo to the NameLookup signature; it skips the outputs passed as null.
void designerName(int32_t id, char* name) { getDesignerInfo(id, name, nullptr, nullptr); }

// Named ids are packed in order from slot 1. listIdGroups reads slot s as id s - 1, which holds as
// long as the names start at id 0 and leave no gap.
void nameGroups(KRVPresetBank* bank, NameLookup lookup) {
  setPresetGroupName(presetGroupAt(bank, 0), "All");
  bank->count = 1;
  for (int32_t id = 0; id < kLookedUpIds && bank->count < kKRVBankGroupSlots; ++id) {
    char name[kKRVGroupNameSize] = {};
    lookup(id, name);
    if (!name[0]) continue;
    setPresetGroupName(presetGroupAt(bank, bank->count), name);
    ++bank->count;
  }
}

// Reuses the entry object already at that slot, if there is one, so filling a group again
// allocates nothing new. The group must have a free slot.
void appendFactoryEntry(KRVPresetGroup* group, int32_t index) {
  KRVPresetEntry* entry = presetEntryAt(group, group->count++);
  entry->factoryIndex = index;
  entry->userFolder = -1;
}

void listAllGroup(KRVPresetBank* bank) {
  KRVPresetGroup* all = bank->groups[0];
  all->count = 0;
  for (int32_t index = 0; index < kKRVFactoryPresetCount; ++index) {
    char name[kKRVPresetNameSize] = {};
    getFactoryPreset(index, nullptr, name, nullptr);
    // A preset that gets no name is not listed under "All".
    if (name[0]) appendFactoryEntry(all, index);
  }
}

// infoWord 0 is the category, 1 the designer.
void listIdGroups(KRVPresetBank* bank, int infoWord) {
  for (int32_t slot = 1; slot < kKRVBankGroupSlots; ++slot) {
    KRVPresetGroup* group = bank->groups[slot];
    if (!group) continue;
    // Reset so that a second fill replaces the list instead of adding to it.
    group->count = 0;
    for (int32_t index = 0; index < kKRVFactoryPresetCount; ++index) {
      // The -1 matches no group, so a preset whose info the hook leaves unset is not listed here.
      // A category of 2 lands in slot 3.
      int32_t info[2] = {-1, -1};
      getFactoryPreset(index, nullptr, nullptr, info);
      if (info[infoWord] == slot - 1) appendFactoryEntry(group, index);
    }
  }
}

void fillFactoryBank(KRVPresetBank* bank, NameLookup lookup, int infoWord) {
  // Must run first: it creates the "All" group, which listAllGroup uses without a test.
  nameGroups(bank, lookup);
  listAllGroup(bank);
  listIdGroups(bank, infoWord);
}

// Two rows of 57 stars and a name of up to 255 characters fit into the 600 bytes, and snprintf
// would cut anything longer.
void warnLongName(const char* name) {
  const std::string stars(57, '*');
  char line[600];
  std::snprintf(line, sizeof line, "\n%s\nWARNING: preset name is too long!\n%ld chars\n***  %s ***\n%s\n",
                stars.c_str(), long(std::strlen(name)), name, stars.c_str());
  krvErrorOutput(line);
}

}  // namespace

void buildFactoryGroups() {
  if (gCategoryBank) fillFactoryBank(gCategoryBank, getCategoryName, 0);
  if (gDesignerBank) fillFactoryBank(gDesignerBank, designerName, 1);
  if (gUserBank) scanUserPresets();
}

void loadFactoryBank(KRVPresetState* state) {
  if (!state) return;
  for (int32_t index = 0; index < kKRVFactoryPresetCount; ++index) {
    // Room for a hook that writes more than the 24 bytes it should.
    char name[256] = "Init";
    // Zeroed, so a parameter the hook does not set is stored as 0.
    double values[kKRVParameterCount] = {};
    getFactoryPreset(index, values, name, nullptr);
    name[sizeof name - 1] = '\0';
    // 23 characters and the terminator fill the 24-byte name.
    if (std::strlen(name) > 23) warnLongName(name);
    KRVPresetRecord& record = state->factoryBank[index];
    setPresetRecordName(&record, name);
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) record.values[i] = float(values[i]);
  }
  // The working bank starts as a copy of the factory records and must be at least as large; the
  // clipboard starts with preset 0.
  if (state->bank) std::memcpy(state->bank, state->factoryBank, sizeof state->factoryBank);
  state->clipboardRecord = state->factoryBank[0];
}
