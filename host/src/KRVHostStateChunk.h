#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the tool reads of an instance's state chunk ('All '): a 4-byte head,
// the product code, then the preset-state blob (a 41-byte header and
// records of name and value), whose program 0 is the working preset.
struct KRVHostStateChunk {
  uint32_t productId = 0;       // read as written, little-endian: 'KPQH' is stored as "HQPK"
  std::string presetName;       // of program 0; empty when the chunk names none
  int32_t promisedRecords = 0;  // as the blob header says
  int32_t wholeRecords = 0;     // of those, the ones that lie whole within the bytes
  bool workingNamed = false;    // program 0's name record is among them
  int32_t workingValues = 0;    // and so many of program 0's value records

  // False when the bytes are too short to be a state chunk.
  static bool read(const std::vector<uint8_t>& bytes, KRVHostStateChunk* chunk);
  // Writes the editor's zoom into a state chunk's header; false when the
  // bytes are no state chunk.
  static bool setZoom(std::vector<uint8_t>* bytes, int32_t percent);
  // The same product, in either byte order.
  bool sameProduct(const KRVHostStateChunk& other) const;
  // The bytes end before the records the header promises.
  bool cutOff() const { return wholeRecords < promisedRecords; }
};
