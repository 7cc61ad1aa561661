// Byte-level helpers for building, reading and corrupting preset blobs in tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "KRVPresetBlob.h"
#include "KRVPresetState.h"

namespace blobbytes {

// Offsets inside a blob written by this library.
constexpr size_t kFirstChunk = kKRVBlobHeaderSize;
constexpr size_t kNameChunkBytes = kKRVChunkHeadSize + kKRVNamePayloadSize;
constexpr size_t kValueChunkBytes = kKRVChunkHeadSize + kKRVValuePayloadSize;
// Value chunk j of program p in a blob whose programs hold v value chunks each.
inline size_t valueChunk(size_t j, size_t p = 0, size_t v = 0) {
  return kFirstChunk + p * (kNameChunkBytes + v * kValueChunkBytes) + kNameChunkBytes + j * kValueChunkBytes;
}
inline size_t nameChunk(size_t p = 0, size_t v = 0) {
  return kFirstChunk + p * (kNameChunkBytes + v * kValueChunkBytes);
}

inline uint32_t word(const std::vector<uint8_t>& b, size_t at) { return krvLoadWord(b.data() + at, false); }
inline void setWord(std::vector<uint8_t>& b, size_t at, uint32_t v) { krvStoreWord(b.data() + at, v); }
inline void setFloat(std::vector<uint8_t>& b, size_t at, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  setWord(b, at, bits);
}

inline std::vector<uint8_t> take(uint8_t* raw, int32_t size) {
  std::vector<uint8_t> bytes(raw, raw + (size > 0 ? size : 0));
  delete[] raw;
  return bytes;
}

inline std::vector<uint8_t> presetBlob(const KRVPresetState& state, const KRVPresetRecord& record) {
  uint8_t* raw = nullptr;
  const int32_t size = state.buildPresetBlob(&raw, &record);
  return take(raw, size);
}

inline std::vector<uint8_t> stateBlob(KRVPresetState& state) {
  uint8_t* raw = nullptr;
  const int32_t size = state.buildStateChunk(&raw);
  return take(raw, size);
}

inline uint32_t swapped(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

// The same blob as a writer of the other byte order would have written it;
// a damaged blob is converted as far as its chunks reach.
inline std::vector<uint8_t> otherByteOrder(std::vector<uint8_t> b) {
  if (b.size() < kFirstChunk) return b;
  const int32_t chunks = int32_t(word(b, 13));
  std::swap(b[0], b[3]);
  std::swap(b[1], b[2]);
  for (size_t at = 5; at <= 37; at += 4) setWord(b, at, swapped(word(b, at)));
  uint64_t at = kFirstChunk;
  for (int32_t k = 0; k < chunks && at + 12 <= b.size(); ++k) {
    const uint32_t type = word(b, at), size = word(b, at + 4);
    for (size_t w = 0; w < 3; ++w) setWord(b, at + 4 * w, swapped(word(b, at + 4 * w)));
    if (type == kKRVValueChunk && at + 12 + size <= b.size())
      for (size_t w = 0; w < size / 4; ++w) setWord(b, at + 12 + 4 * w, swapped(word(b, at + 12 + 4 * w)));
    at += 12 + uint64_t(size);
  }
  return b;
}

}  // namespace blobbytes
