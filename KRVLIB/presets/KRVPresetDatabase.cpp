#include "KRVPresetDatabase.h"

#include <cstring>
#include <string>

#include "KRVEditionConfig.h"
#include "KRVFileSystem.h"
#include "KRVPresetPaths.h"
#include "KRVPresetRecord.h"
#include "KRVProductHooks.h"

KRVPresetBank* gCategoryBank = nullptr;
KRVPresetBank* gDesignerBank = nullptr;
KRVPresetBank* gUserBank = nullptr;
char* gUserPresetRoot = nullptr;
char* gPresetFolderBuffer = nullptr;
char* gPresetNameBuffer = nullptr;
// Set as the last step of initialisation and cleared as the first step of cleanup.
uint8_t gPresetDatabaseReady = 0;

namespace {

// The root's levels below the user's profile folder.
constexpr const char* kRootLevels[] = {"Documents", "Halcyra", "User Presets", KRV_EDITION_DELIVERABLE_NAME};
constexpr size_t kRootLevelCount = sizeof kRootLevels / sizeof kRootLevels[0];

// Appends one level to the root and, when asked, creates that folder. A root
// that would not fit is cleared, so nothing is ever read or written at a cut path.
void appendRootFolder(const char* level, bool create) {
  if (!*gUserPresetRoot) return;
  const char separator[2] = {kKRVPathSeparator, '\0'};
  if (!krvAppendText(gUserPresetRoot, kKRVUserPresetRootSize, separator) ||
      !krvAppendText(gUserPresetRoot, kKRVUserPresetRootSize, level)) {
    gUserPresetRoot[0] = '\0';
    return;
  }
  if (create) createPresetFolder();
}

void buildUserPresetRoot() {
  if (!krvUserProfileFolder(gUserPresetRoot, kKRVUserPresetRootSize)) gUserPresetRoot[0] = '\0';
  // Documents is the user's own folder: made only when Save needs the root
  // (createUserPresetRoot), not at every start.
  for (size_t k = 0; k < kRootLevelCount; ++k) appendRootFolder(kRootLevels[k], k > 0);
}

// Exchanges slots 0 and 127, and only when both are filled; a second call puts them back.
void swapUserAllGroup() {
  if (gUserBank && gUserBank->groups[0] && gUserBank->groups[kKRVBankGroupSlots - 1]) {
    KRVPresetGroup* first = gUserBank->groups[0];
    gUserBank->groups[0] = gUserBank->groups[kKRVBankGroupSlots - 1];
    gUserBank->groups[kKRVBankGroupSlots - 1] = first;
  }
}

}  // namespace

void initPresetDatabase() {
  gCategoryBank = new KRVPresetBank;
  gDesignerBank = new KRVPresetBank;
  gUserBank = new KRVPresetBank;
  gPresetFolderBuffer = new char[kKRVPresetPathBufferSize]();
  gPresetNameBuffer = new char[kKRVPresetPathBufferSize]();
  gUserPresetRoot = new char[kKRVUserPresetRootSize]();
  // The size passed is one less than the buffer, whose bytes start out as zero.
  if (!krvCurrentFolder(gPresetFolderBuffer, kKRVPresetPathBufferSize - 1)) gPresetFolderBuffer[0] = '\0';
  buildUserPresetRoot();
  // Needs the banks and the user preset root, so it comes after both.
  buildFactoryGroups();
  gPresetDatabaseReady = 1;
}

bool createUserPresetRoot() {
  if (!gUserPresetRoot || !*gUserPresetRoot) return false;
  const std::string root = gUserPresetRoot;
  // Where each level ends, the root itself first.
  size_t ends[kRootLevelCount] = {root.size()};
  for (size_t k = 1; k < kRootLevelCount; ++k) {
    ends[k] = root.rfind(kKRVPathSeparator, ends[k - 1] - 1);
    if (ends[k] == std::string::npos || ends[k] == 0) return false;
  }
  for (size_t k = kRootLevelCount; k-- > 0;)
    if (!krvCreateFolder(root.substr(0, ends[k]).c_str())) return false;
  return true;
}

void freePresetDatabase() {
  gPresetDatabaseReady = 0;
  // With both slots filled this brings the "All" group to slot 127, where its pointers are
  // cleared. Otherwise freeBankTable would delete the same entries twice, once through "All" and
  // once through the group that owns them.
  swapUserAllGroup();
  // The user "All" group only borrows its entries.
  if (gUserBank && gUserBank->groups[kKRVBankGroupSlots - 1])
    std::memset(gUserBank->groups[kKRVBankGroupSlots - 1]->entries, 0, sizeof(KRVPresetGroup::entries));
  freeBankTable(gCategoryBank);
  freeBankTable(gDesignerBank);
  freeBankTable(gUserBank);
  gCategoryBank = gDesignerBank = gUserBank = nullptr;
  delete[] gUserPresetRoot;
  delete[] gPresetFolderBuffer;
  delete[] gPresetNameBuffer;
  gUserPresetRoot = gPresetFolderBuffer = gPresetNameBuffer = nullptr;
}

// Deletes the file names, entries and groups along with the bank. It visits every slot because
// entries past a group's count can remain from an earlier, longer fill.
void freeBankTable(KRVPresetBank* bank) {
  if (!bank) return;
  for (KRVPresetGroup* group : bank->groups) {
    if (!group) continue;
    for (KRVPresetEntry* entry : group->entries) {
      if (!entry) continue;
      delete[] entry->fileName;
      delete entry;
    }
    delete group;
  }
  delete bank;
}

KRVPresetBank* presetBank(int32_t bankKind) {
  switch (bankKind) {
    case kKRVCategoryBank:
      return gCategoryBank;
    case kKRVDesignerBank:
      return gDesignerBank;
    case kKRVUserBank:
      return gUserBank;
    default:
      return nullptr;
  }
}

KRVPresetEntry* findPresetEntry(int32_t bankKind, int32_t group, int32_t index) {
  // Checked against the table size, not the group's count, so an entry stored past the count can
  // be returned.
  if (group < 0 || group >= kKRVBankGroupSlots || index < 0 || index >= kKRVGroupEntrySlots) return nullptr;
  const KRVPresetBank* bank = presetBank(bankKind);
  if (!bank || !bank->groups[group]) return nullptr;
  return bank->groups[group]->entries[index];
}

void getGroupName(int32_t bankKind, int32_t group, char* name) {
  const KRVPresetBank* bank = presetBank(bankKind);
  // An unknown bank kind leaves name as it was, whereas a missing group in a known bank gives an
  // empty name.
  if (!name || bankKind < 0 || bankKind > 2) return;
  name[0] = '\0';
  if (!bank || group < 0 || group >= kKRVBankGroupSlots || !bank->groups[group]) return;
  std::memcpy(name, bank->groups[group]->name, kKRVGroupNameSize);
}

int32_t getGroupSize(int32_t bankKind, int32_t group) {
  const KRVPresetBank* bank = presetBank(bankKind);
  if (!bank || group < 0 || group >= kKRVBankGroupSlots || !bank->groups[group]) return 0;
  return bank->groups[group]->count;
}

// The result points either into factoryName or at the entry's own string, so it lasts only as long
// as that memory.
const char* presetEntryName(const KRVPresetEntry* entry, char* factoryName) {
  if (entry->factoryIndex >= 0) {
    std::memset(factoryName, 0, kKRVPresetNameSize);
    getFactoryPreset(entry->factoryIndex, nullptr, factoryName, nullptr);
    factoryName[kKRVPresetNameSize - 1] = '\0';
    return factoryName;
  }
  return entry->fileName ? entry->fileName : "";
}

void getPresetEntryName(int32_t bankKind, int32_t group, int32_t index, char* name) {
  if (!name) return;
  name[0] = '\0';
  const KRVPresetEntry* entry = findPresetEntry(bankKind, group, index);
  if (!entry) return;
  // Must stay alive until the copy below is done, as the returned name may lie inside it.
  char factoryName[kKRVPresetNameSize];
  std::strncpy(name, presetEntryName(entry, factoryName), kKRVEntryFileNameSize - 1);
  name[kKRVEntryFileNameSize - 1] = '\0';
}

// Creates the group on first use. The slot is not checked, so it must be within 0..127.
KRVPresetGroup* presetGroupAt(KRVPresetBank* bank, int32_t slot) {
  if (!bank->groups[slot]) bank->groups[slot] = new KRVPresetGroup;
  return bank->groups[slot];
}

// An existing entry comes back with its old fields, so the caller must set those it relies on. The
// slot must be within 0..511.
KRVPresetEntry* presetEntryAt(KRVPresetGroup* group, int32_t slot) {
  if (!group->entries[slot]) group->entries[slot] = new KRVPresetEntry;
  return group->entries[slot];
}

// Clears the whole field first, so a shorter name leaves nothing of the old one; names are cut at
// 63 characters.
void setPresetGroupName(KRVPresetGroup* group, const char* name) {
  std::memset(group->name, 0, sizeof group->name);
  std::strncpy(group->name, name, sizeof group->name - 1);
}
