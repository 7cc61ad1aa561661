/*
 * Reads a summary out of a saved state chunk and patches the zoom in its header. Reading checks
 * length, product code and kind, then walks the records; the zoom writer relies on those same
 * checks before it touches a byte.
 */
#include "KRVHostStateChunk.h"

#include <cstring>

namespace {

constexpr size_t kHeadBytes = 8;
constexpr size_t kBlobHeaderBytes = 41;
constexpr size_t kRecordHeadBytes = 12;
constexpr size_t kNameBytes = 24;
constexpr uint8_t kStateBlobKind = 0x38;
constexpr uint32_t kNameRecord = 0;
constexpr uint32_t kValueRecord = 1;
// In the blob header: code, kind, then nine words, the zoom the eighth of them.
constexpr size_t kZoomOffset = 33;

// Widening before the shift keeps a top byte of 0x80 or more out of an int's sign bit.
uint32_t little(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint32_t reversed(uint32_t id) { return (id >> 24) | ((id >> 8) & 0xFF00u) | ((id << 8) & 0xFF0000u) | (id << 24); }

}  // namespace

bool KRVHostStateChunk::read(const std::vector<uint8_t>& bytes, KRVHostStateChunk* chunk) {
  if (bytes.size() < kHeadBytes + kBlobHeaderBytes) return false;
  const uint8_t* blob = bytes.data() + kHeadBytes;
  // The product code stands twice, before the blob and at its start, and both must agree.
  if (std::memcmp(bytes.data() + 4, blob, 4) != 0 || blob[4] != kStateBlobKind) return false;
  *chunk = {};
  chunk->productId = little(bytes.data() + 4);
  chunk->promisedRecords = int32_t(little(blob + 13));
  const uint8_t* end = bytes.data() + bytes.size();
  const uint8_t* at = blob + kBlobHeaderBytes;
  // The plug-in's own walk: a record that does not lie whole ends it.
  for (int32_t r = 0; r < chunk->promisedRecords && size_t(end - at) >= kRecordHeadBytes; ++r) {
    const uint32_t type = little(at), size = little(at + 4), program = little(at + 8);
    // With 40 bytes left, a size up to 28 fits behind the 12-byte head; a larger one would carry
    // the walk past the end.
    if (size > size_t(end - at) - kRecordHeadBytes) break;
    ++chunk->wholeRecords;
    if (type == kNameRecord && program == 0 && size >= kNameBytes && !chunk->workingNamed) {
      const char* name = reinterpret_cast<const char*>(at + kRecordHeadBytes);
      // At most 23 characters are taken, so a field without a terminator is not overrun.
      chunk->presetName.assign(name, strnlen(name, kNameBytes - 1));
      chunk->workingNamed = true;
    }
    if (type == kValueRecord && program == 0) ++chunk->workingValues;
    at += kRecordHeadBytes + size;
  }
  return true;
}

bool KRVHostStateChunk::setZoom(std::vector<uint8_t>* bytes, int32_t percent) {
  KRVHostStateChunk chunk;
  if (!read(*bytes, &chunk)) return false;
  uint8_t* at = bytes->data() + kHeadBytes + kZoomOffset;
  // Low byte first: 150 is stored as 96 00 00 00 in hex.
  for (int k = 0; k < 4; ++k) at[k] = uint8_t(uint32_t(percent) >> (8 * k));
  return true;
}

bool KRVHostStateChunk::sameProduct(const KRVHostStateChunk& other) const {
  // Reversing twice restores the code, so turning one side is enough.
  return productId == other.productId || productId == reversed(other.productId);
}
