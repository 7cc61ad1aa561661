/*
 * Finds an image by linear search, so an empty table simply gives null.
 */
#include "KRVImageTable.h"

const KRVImageTableEntry* findImageTableEntry(const KRVImageTable& table, uint32_t imageId) {
  for (uint32_t i = 0; i < table.count; ++i) {
    if (table.entries[i].imageId == imageId) return &table.entries[i];
  }
  return nullptr;
}
