// One preset, where it comes from, and one A/B setup.
#pragma once

#include <cstdint>

#include "KRVParameterModel.h"

constexpr int32_t kKRVPresetNameSize = 24;  // 23 characters and the NUL

struct KRVPresetRecord {
  char name[kKRVPresetNameSize];
  float values[kKRVStoredParameterCount];
};

enum KRVBankKind : int32_t {
  kKRVCategoryBank = 0,
  kKRVDesignerBank = 1,
  kKRVUserBank = 2,
};

struct KRVPresetSelection {
  int32_t bankKind;
  int32_t group;  // 0 .. 127
  int32_t index;  // 0 .. 511, -1 for none
};

inline bool operator==(const KRVPresetSelection& a, const KRVPresetSelection& b) {
  return a.bankKind == b.bankKind && a.group == b.group && a.index == b.index;
}

struct KRVPresetSetup {
  KRVPresetRecord working;  // what the parameters are
  KRVPresetRecord loaded;   // the preset as it was loaded
  uint8_t modified;         // working differs from loaded
};

// Copies a name into a record's field: cut to 23 bytes without splitting a
// UTF-8 character, zero-filled.
void setPresetRecordName(KRVPresetRecord* record, const char* name);
