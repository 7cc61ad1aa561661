// Rebuilds the user bank from the preset folders on disk.
#include <cstring>
#include <string>

#include "KRVDebugOutput.h"
#include "KRVFileSystem.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetPaths.h"
#include "KRVPresetRecord.h"
#include "KRVProductHooks.h"

namespace {

constexpr int32_t kAllSlot = kKRVBankGroupSlots - 1;
// Counts directory entries, not folders: ".", ".." and plain files use up the limit too.
constexpr int32_t kExaminedRootEntries = 127;
constexpr size_t kExtensionLength = 4;

// During a scan slot 0 holds the main folder and slot 127 "All"; afterwards they trade places, so
// "All" is listed first. Swapping back before the next scan matters because "All" only borrows
// entries from the folder groups: scanning files into it would overwrite theirs. Does nothing
// while either slot is empty.
void exchangeFirstAndLast(KRVPresetBank* bank) {
  if (bank->groups[0] && bank->groups[kAllSlot]) {
    KRVPresetGroup* first = bank->groups[0];
    bank->groups[0] = bank->groups[kAllSlot];
    bank->groups[kAllSlot] = first;
  }
}

// Slot 0 means the root itself, which holds only between the two exchanges of scanUserPresets.
std::string groupFolder(int32_t slot) {
  std::string folder = gUserPresetRoot;
  if (slot > 0) folder += kKRVPathSeparator + std::string(gUserBank->groups[slot]->name);
  return folder;
}

// A folder whose name does not fit a group name could not be found again.
void collectSubfolders() {
  int32_t n = countFolderEntries(gUserPresetRoot);
  if (n > kExaminedRootEntries) n = kExaminedRootEntries;
  // Stopping at kAllSlot keeps slot 127 free for "All"; with the main folder in slot 0, at most
  // 126 subfolders fit.
  for (int32_t k = 0; k < n && gUserBank->count < kAllSlot; ++k) {
    char name[512];
    bool isFolder = false;
    if (!getFolderEntryName(gUserPresetRoot, k, name, &isFolder) || !isFolder || name[0] == '.') continue;
    if (std::strlen(name) >= size_t(kKRVGroupNameSize)) continue;
    setPresetGroupName(presetGroupAt(gUserBank, gUserBank->count), name);
    ++gUserBank->count;
  }
}

bool isPresetFileName(const char* name) {
  const size_t length = std::strlen(name);
  // At least one character must precede the extension, so ".krv" is refused and "a.krv" taken. The
  // stem may have 63 bytes, leaving room for the NUL in fileName. The match is case-sensitive.
  return length >= 5 && std::strcmp(name + length - kExtensionLength, ".krv") == 0 &&
         length - kExtensionLength < size_t(kKRVEntryFileNameSize);
}

void printScanLines(const std::string& folder) {
  krvDebugOutput("\n");
  krvDebugOutput("\nPlugin's Main Preset Folder:");
  krvDebugOutput("\t");
  debugPrintLine(gUserPresetRoot);
  krvDebugOutput("\n");
  krvDebugOutput("\nLooking for *.krv files in:");
  krvDebugOutput("\t");
  krvDebugOutput("\n");
  krvDebugOutput(folder.c_str());
  krvDebugOutput("\t");
}

// Relies on isPresetFileName having passed the name, since the copy is not bounded here. An
// existing name buffer is reused, and clearing it first ends the new name: "Pad.krv" copies 3
// bytes over zeros.
void addFileEntry(KRVPresetGroup* group, int32_t slot, const char* name) {
  KRVPresetEntry* entry = presetEntryAt(group, group->count++);
  if (!entry->fileName) entry->fileName = new char[kKRVEntryFileNameSize];
  std::memset(entry->fileName, 0, kKRVEntryFileNameSize);
  std::memcpy(entry->fileName, name, std::strlen(name) - kExtensionLength);
  entry->factoryIndex = -1;
  entry->userFolder = slot;
}

void scanGroupFiles(int32_t slot) {
  KRVPresetGroup* group = gUserBank->groups[slot];
  const std::string folder = groupFolder(slot);
  printScanLines(folder);
  group->count = 0;
  const int32_t m = countFolderEntries(folder.c_str());
  for (int32_t k = 0; k < m && group->count < kKRVGroupEntrySlots; ++k) {
    char name[512];
    bool isFolder = false;
    if (!getFolderEntryName(folder.c_str(), k, name, &isFolder) || isFolder || !isPresetFileName(name)) continue;
    // A pipe, device or socket would block or harm the reader.
    if (!krvIsRegularFile((folder + kKRVPathSeparator + name).c_str())) continue;
    addFileEntry(group, slot, name);
  }
}

// Shares the entry pointers rather than copying them, so a later change to userFolder shows here
// too. Folders are taken in slot order up to 512 entries: after 500 from the main folder, a second
// folder with 20 files adds only 12.
void collectAllGroup() {
  KRVPresetGroup* all = presetGroupAt(gUserBank, kAllSlot);
  setPresetGroupName(all, "All");
  all->count = 0;
  for (int32_t slot = 0; slot < gUserBank->count; ++slot) {
    const KRVPresetGroup* group = gUserBank->groups[slot];
    for (int32_t k = 0; k < group->count && all->count < kKRVGroupEntrySlots; ++k)
      all->entries[all->count++] = group->entries[k];
  }
}

// Upper-cased ASCII compared as signed bytes; equal names count as out of order.
bool outOfOrder(const char* a, const char* b) {
  for (size_t k = 0;; ++k) {
    char ca = a[k], cb = b[k];
    if (ca >= 'a' && ca <= 'z') ca = char(ca - 32);
    if (cb >= 'a' && cb <= 'z') cb = char(cb - 32);
    // The cast gives the same order whether plain char is signed or not. Bytes from 0x80 up become
    // negative, so a name starting with a non-ASCII UTF-8 character sorts before "A".
    const signed char sa = static_cast<signed char>(ca), sb = static_cast<signed char>(cb);
    if (sa != sb) return sa > sb;
    if (ca == '\0') return true;
  }
}

// The number of passes is fixed, so the sort ends even though equal items are swapped. A
// comparison that is true for equal names would break the strict ordering std::sort requires.
template <typename T, typename PairOutOfOrder>
void bubbleSort(T** items, int32_t length, PairOutOfOrder pairOutOfOrder) {
  for (int32_t pass = 1; pass < length; ++pass) {
    for (int32_t k = 0; k < length - pass; ++k) {
      if (!pairOutOfOrder(items[k], items[k + 1])) continue;
      T* held = items[k];
      items[k] = items[k + 1];
      items[k + 1] = held;
    }
  }
}

}  // namespace

void scanUserPresets() {
  if (!gUserBank || !gUserPresetRoot) return;
  exchangeFirstAndLast(gUserBank);
  setPresetGroupName(presetGroupAt(gUserBank, 0), "#MAIN FOLDER");
  gUserBank->count = 1;
  collectSubfolders();
  for (int32_t slot = 0; slot < gUserBank->count; ++slot) scanGroupFiles(slot);
  collectAllGroup();
  // Must come before the sorting: sortUserGroups leaves slot 0 in place, and that has to be "All"
  // by then.
  exchangeFirstAndLast(gUserBank);
  sortUserGroups();
  for (int32_t group = 0; group < gUserBank->count; ++group) sortUserGroupEntries(group);
}

void sortUserGroups() {
  if (!gUserBank || gUserBank->count < 2) return;
  bubbleSort(gUserBank->groups + 1, gUserBank->count - 1,
             [](const KRVPresetGroup* a, const KRVPresetGroup* b) { return outOfOrder(a->name, b->name); });
  // The scan stored slots from before the sort. If "Zed" was slot 1 and "Amp" slot 2, the entries
  // of "Amp" must now say 1.
  for (int32_t slot = 1; slot < gUserBank->count; ++slot) {
    KRVPresetGroup* group = gUserBank->groups[slot];
    for (int32_t k = 0; k < group->count; ++k) group->entries[k]->userFolder = slot;
  }
}

void sortUserGroupEntries(int32_t group) {
  if (!gUserBank || group < 0 || group >= kKRVBankGroupSlots || !gUserBank->groups[group]) return;
  KRVPresetGroup* target = gUserBank->groups[group];
  bubbleSort(target->entries, target->count, [](const KRVPresetEntry* a, const KRVPresetEntry* b) {
    // Each name needs its own scratch buffer, because both must stay valid during the comparison.
    char first[kKRVPresetNameSize], second[kKRVPresetNameSize];
    return outOfOrder(presetEntryName(a, first), presetEntryName(b, second));
  });
}
