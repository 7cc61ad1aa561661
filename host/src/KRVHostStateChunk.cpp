/*
 * Finds the product code and the working preset's name in a state chunk, and writes the zoom in
 * place. setZoom() first has read() accept the bytes, which proves the header is complete. Words
 * are assembled byte by byte, so neither alignment nor the machine's byte order matters.
 */
#include "KRVHostStateChunk.h"

#include <cstring>

namespace {

constexpr size_t kHeadBytes = 8;
constexpr size_t kBlobHeaderBytes = 41;
constexpr size_t kRecordHeadBytes = 12;
constexpr size_t kNameBytes = 24;
constexpr uint8_t kStateBlobKind = 0x38;
// In the blob header: code, kind, then nine words, the zoom the eighth of them.
constexpr size_t kZoomOffset = 33;

uint32_t little(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

}  // namespace

bool KRVHostStateChunk::read(const std::vector<uint8_t>& bytes, KRVHostStateChunk* chunk) {
  // At least 49 bytes, which also covers the zoom at bytes 41 to 44.
  if (bytes.size() < kHeadBytes + kBlobHeaderBytes) return false;
  const uint8_t* blob = bytes.data() + kHeadBytes;
  // The product code must appear twice, in the head and again at the start of the blob.
  if (std::memcmp(bytes.data() + 4, blob, 4) != 0 || blob[4] != kStateBlobKind) return false;
  chunk->productCode.assign(reinterpret_cast<const char*>(bytes.data() + 4), 4);
  chunk->presetName.clear();
  const int32_t records = int32_t(little(blob + 13));
  const uint8_t* end = bytes.data() + bytes.size();
  const uint8_t* at = blob + kBlobHeaderBytes;
  for (int32_t r = 0; r < records && size_t(end - at) >= kRecordHeadBytes; ++r) {
    const uint32_t type = little(at), size = little(at + 4), program = little(at + 8);
    // The loop condition leaves at least 12 bytes, so this subtraction cannot wrap, and an
    // oversized record ends the walk.
    if (size > size_t(end - at) - kRecordHeadBytes) break;
    if (type == 0 && program == 0 && size >= kNameBytes) {
      const char* name = reinterpret_cast<const char*>(at + kRecordHeadBytes);
      // Takes at most 23 characters, even if no terminator is found.
      chunk->presetName.assign(name, strnlen(name, kNameBytes - 1));
      break;
    }
    at += kRecordHeadBytes + size;
  }
  return true;
}

bool KRVHostStateChunk::setZoom(std::vector<uint8_t>* bytes, int32_t percent) {
  KRVHostStateChunk chunk;
  if (!read(*bytes, &chunk)) return false;
  uint8_t* at = bytes->data() + kHeadBytes + kZoomOffset;
  for (int k = 0; k < 4; ++k) at[k] = uint8_t(uint32_t(percent) >> (8 * k));
  return true;
}

bool KRVHostStateChunk::sameProduct(const KRVHostStateChunk& other) const {
  const std::string reversed(other.productCode.rbegin(), other.productCode.rend());
  return productCode == other.productCode || productCode == reversed;
}
