// The process-wide catalogue of factory and user presets shown by the browser.
#pragma once

#include <cstdint>

class KRVBitmap;
class KRVPresetState;

constexpr int32_t kKRVBankGroupSlots = 128;
constexpr int32_t kKRVGroupEntrySlots = 512;
constexpr int32_t kKRVGroupNameSize = 64;
constexpr int32_t kKRVEntryFileNameSize = 64;
constexpr int32_t kKRVUserPresetRootSize = 1024;
constexpr int32_t kKRVPresetPathBufferSize = 257;
constexpr int32_t kKRVDesignerAddressSize = 64;

struct KRVPresetEntry {
  int32_t factoryIndex = -1;  // 0..42 a factory preset, -1 a user file
  char* fileName = nullptr;   // user file name without ".krv", owned
  int32_t userFolder = -1;    // user bank slot of the file's folder group
};

struct KRVPresetGroup {
  KRVPresetEntry* entries[kKRVGroupEntrySlots] = {};
  int32_t count = 0;
  char name[kKRVGroupNameSize] = {};
};

struct KRVPresetBank {
  KRVPresetGroup* groups[kKRVBankGroupSlots] = {};
  int32_t count = 0;
};

extern KRVPresetBank* gCategoryBank;
extern KRVPresetBank* gDesignerBank;
extern KRVPresetBank* gUserBank;
extern char* gUserPresetRoot;      // 1024 bytes
extern char* gPresetFolderBuffer;  // 257 bytes
extern char* gPresetNameBuffer;    // 257 bytes
extern uint8_t gPresetDatabaseReady;

void initPresetDatabase();
// Creates the user preset root with every missing level below the profile
// folder, Documents included; true when it exists afterwards.
bool createUserPresetRoot();
void buildFactoryGroups();
void scanUserPresets();
void sortUserGroups();
void sortUserGroupEntries(int32_t group);
// Run by the last preset state.
void freePresetDatabase();
void freeBankTable(KRVPresetBank* bank);

// Bank of a kind 0..2, else null.
KRVPresetBank* presetBank(int32_t bankKind);
// The listed or stored entry at the slot, or null when any level is missing.
KRVPresetEntry* findPresetEntry(int32_t bankKind, int32_t group, int32_t index);

// The name an entry shows: its factory preset's name or its file name;
// factoryName is scratch of kKRVPresetNameSize bytes for a factory entry.
const char* presetEntryName(const KRVPresetEntry* entry, char* factoryName);
// The same for a slot of a bank (name: 64 bytes); empty when any level is missing.
void getPresetEntryName(int32_t bankKind, int32_t group, int32_t index, char* name);

void getGroupName(int32_t bankKind, int32_t group, char* name);  // name: 64 bytes
int32_t getGroupSize(int32_t bankKind, int32_t group);

void getCategoryName(int32_t id, char* name);  // name: 64 bytes
// name and address: 64 bytes each; photo may be null.
void getDesignerInfo(int32_t id, char* name, KRVBitmap** photo, char* address);
// The designer photo (the maker's logo); the editor framework supplies it.
void setDesignerPhoto(KRVBitmap* photo);

void loadFactoryBank(KRVPresetState* state);

// Group slot helpers shared by the fills and the scan.
KRVPresetGroup* presetGroupAt(KRVPresetBank* bank, int32_t slot);
KRVPresetEntry* presetEntryAt(KRVPresetGroup* group, int32_t slot);
void setPresetGroupName(KRVPresetGroup* group, const char* name);
