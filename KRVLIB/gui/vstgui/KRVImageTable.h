#pragma once

#include <cstdint>

// The edition's embedded images: image id -> the bytes of a complete RGBA PNG
// (8 bits per channel, colour type 6) stored at twice its logical size.
//
// Each edition defines exactly one table in one source file:
//
//   static const unsigned char kImage12128[] = { 0x89, 0x50, ... };
//   static const KRVImageTableEntry kEntries[] = {
//       { 12128u, kImage12128, sizeof(kImage12128) },
//       ...
//   };
//   const KRVImageTable gKRVImageTable = { kEntries, sizeof(kEntries) / sizeof(kEntries[0]) };
//
// Ids are unique within a table; the order of the entries does not matter.

struct KRVImageTableEntry {
  uint32_t imageId;
  const unsigned char* bytes;  // start of the PNG file in read-only data
  uint32_t byteCount;
};

struct KRVImageTable {
  const KRVImageTableEntry* entries;
  uint32_t count;
};

extern const KRVImageTable gKRVImageTable;

// The entry for an id, or null when the table lacks it.
const KRVImageTableEntry* findImageTableEntry(const KRVImageTable& table, uint32_t imageId);
