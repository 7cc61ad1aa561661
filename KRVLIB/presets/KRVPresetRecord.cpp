/*
 * Stores a preset name, measuring one byte past the 23 available so an overlong name is noticed.
 */
#include "KRVPresetRecord.h"

#include <cstring>

#include "KRVUtf8.h"

void setPresetRecordName(KRVPresetRecord* record, const char* name) {
  std::memset(record->name, 0, sizeof record->name);
  if (!name) return;
  const size_t room = sizeof record->name - 1;
  std::memcpy(record->name, name, krvUtf8Fit(name, strnlen(name, room + 1), room));
}
