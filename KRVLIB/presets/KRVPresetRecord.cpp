/*
 * Clears the name field before copying, so a null name leaves it empty.
 */
#include "KRVPresetRecord.h"

#include <cstring>

void setPresetRecordName(KRVPresetRecord* record, const char* name) {
  std::memset(record->name, 0, sizeof record->name);
  if (name) std::strncpy(record->name, name, sizeof record->name - 1);
}
