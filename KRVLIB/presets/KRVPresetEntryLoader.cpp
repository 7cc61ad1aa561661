// Loads a database entry (factory preset or user file) into a record.
#include <cstring>

#include "KRVPresetDatabase.h"
#include "KRVPresetFileReader.h"
#include "KRVPresetState.h"
#include "KRVProductHooks.h"

// Failure changes only the record's name, which becomes the error text; its values stay as the
// caller left them, so a sound already in the record survives.
void loadPresetEntry(int32_t bankKind, int32_t group, int32_t index, KRVPresetRecord* record) {
  if (!record) return;
  double values[kKRVParameterCount] = {};
  const KRVPresetEntry* entry = findPresetEntry(bankKind, group, index);
  if (!entry || !readPresetEntryValues(entry, values)) {
    setPresetRecordName(record, "error loading preset");
    return;
  }
  // Slots whose kind lacks the stored bit are skipped and keep whatever the record held before.
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i)
    if (getParameterKind(i) & kKRVKindStored) record->values[i] = float(values[i]);
  char factoryName[kKRVPresetNameSize];
  setPresetRecordName(record, presetEntryName(entry, factoryName));
}

bool readPresetEntryValues(const KRVPresetEntry* entry, double* values) {
  if (!values || !entry) return false;
  if (entry->factoryIndex >= 0) {
    getFactoryPreset(entry->factoryIndex, values, nullptr, nullptr);
    return true;
  }
  if (!entry->fileName) return false;
  // Slots the file does not carry keep their defaults; value 0 marks "no values".
  KRVPresetRecord record = {};
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) record.values[i] = float(getParameterDefault(i));
  // Planted before the read and tested after it, because loadPresetFile's own answer is not used
  // here.
  record.values[0] = -1.0f;
  const char* folder = nullptr;
  // Folder 0, a number past the group slots or an empty slot leaves folder null, and the file is
  // then looked for directly in the preset root.
  if (entry->userFolder >= 1 && gUserBank && entry->userFolder < kKRVBankGroupSlots &&
      gUserBank->groups[entry->userFolder])
    folder = gUserBank->groups[entry->userFolder]->name;
  loadPresetFile(entry->fileName, folder, &record);
  // The negated comparison refuses a NaN in slot 0 as well as the untouched -1.
  if (!(record.values[0] >= 0.0f)) return false;
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) values[i] = double(record.values[i]);
  return true;
}
