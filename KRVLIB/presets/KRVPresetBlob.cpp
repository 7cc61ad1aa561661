/*
 * Converts between preset records and the packed byte format, in which fields are unaligned and
 * words are written with the low byte first. A reader first passes the header through
 * krvReadBlobHeader, which recognises the product code in either byte order, and then hands the
 * resulting swapped flag to one of the two parsers. Both parsers share one chunk walk and differ
 * only in how they repair a value outside 0..1. On the writing side, the size calculation and the
 * chunk writer must select the same parameters, or the announced size and the bytes written
 * disagree.
 */
#include "KRVPresetBlob.h"

#include <cmath>
#include <cstring>

#include "KRVEditionConfig.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

// 0x11223344 becomes 0x44332211.
uint32_t byteSwap(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

// Copies the bits with memcpy, since reading an integer through a float pointer would be undefined
// behaviour.
float bitsToFloat(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

uint32_t floatToBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  return bits;
}

// The first field starts at 5 because the one-byte kind sits at 4, so none of them is aligned. The
// last one ends at 37 + 4 = 41, the header size.
constexpr uint32_t kHeaderFieldOffsets[] = {5, 9, 13, 17, 21, 25, 29, 33, 37};

// Shared walk of the two preset readers; repair maps a value that is not
// within 0..1 (NaN included) to the one to take, or to a value still outside
// to refuse it.
template <typename Repair>
bool parseIntoRecord(const uint8_t* chunks, uint32_t chunkBytes, const KRVPresetBlobHeader& header, bool swapped,
                     KRVPresetRecord* record, Repair repair) {
  if (!record) return false;
  // Chunks are applied straight to the record, so this copy is what undoes them when a later value
  // is refused. Parameters without a chunk keep the value they had.
  const KRVPresetRecord kept = *record;
  bool refused = false;
  walkPresetChunks(chunks, chunkBytes, header.chunkCount, swapped, [&](const KRVPresetChunk& chunk) {
    if (chunk.type == kKRVNameChunk) {
      krvChunkName(chunk, record->name);
      return true;
    }
    uint32_t index;
    float value;
    // Answering true goes on with the next chunk, so unknown types and value chunks that are too
    // short are passed over.
    if (chunk.type != kKRVValueChunk || !krvChunkValue(chunk, swapped, &index, &value)) return true;
    // Written as a negated range test because every comparison with NaN is false; testing for
    // below 0 or above 1 would let NaN through.
    if (!(value >= 0.0f && value <= 1.0f)) value = repair(index, value);
    // An index beyond the stored parameters is ignored before the refusal test, so its value
    // cannot make the whole blob fail.
    if (index >= uint32_t(kKRVStoredParameterCount)) return true;
    if (!(value >= 0.0f && value <= 1.0f)) {
      refused = true;
      return false;
    }
    record->values[index] = value;
    return true;
  });
  if (refused) *record = kept;
  return !refused;
}

}  // namespace

// Builds the word from single bytes, so neither alignment nor the machine's byte order matters: 44
// 33 22 11 gives 0x11223344.
uint32_t krvLoadWord(const uint8_t* bytes, bool swapped) {
  const uint32_t v = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  return swapped ? byteSwap(v) : v;
}

void krvStoreWord(uint8_t* bytes, uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes[k] = uint8_t(value >> (8 * k));
}

uint32_t krvBlobProductCode() { return krvFourCC(KRV_EDITION_PRODUCT_ID); }

// The code doubles as a byte-order mark: matching only after reversal means that the other words
// are reversed too.
KRVBlobByteOrder krvBlobByteOrder(const uint8_t* blob) {
  const uint32_t code = krvLoadWord(blob, false);
  if (code == krvBlobProductCode()) return kKRVBlobNative;
  if (code == byteSwap(krvBlobProductCode())) return kKRVBlobSwapped;
  return kKRVBlobForeign;
}

// Loads each field reversed and stores it back in normal order. The code at offset 0 is not
// touched and stays reversed.
void swapPresetBlobHeader(uint8_t* header) {
  for (uint32_t offset : kHeaderFieldOffsets) krvStoreWord(header + offset, krvLoadWord(header + offset, true));
}

// The initialisers follow the member order of KRVPresetBlobHeader, so reordering the struct means
// reordering this list.
KRVPresetBlobHeader krvDecodeBlobHeader(const uint8_t* h) {
  return {krvLoadWord(h, false),
          h[4],
          krvLoadWord(h + 5, false),
          krvLoadWord(h + 9, false),
          int32_t(krvLoadWord(h + 13, false)),
          int32_t(krvLoadWord(h + 17, false)),
          krvLoadWord(h + 21, false),
          krvLoadWord(h + 25, false),
          int32_t(krvLoadWord(h + 29, false)),
          int32_t(krvLoadWord(h + 33, false)),
          krvLoadWord(h + 37, false)};
}

void krvEncodeBlobHeader(const KRVPresetBlobHeader& header, uint8_t* out) {
  krvStoreWord(out, header.code);
  out[4] = header.kind;
  // Same order as kHeaderFieldOffsets, entry for entry.
  const uint32_t fields[] = {
      header.version,      header.parameterCount, uint32_t(header.chunkCount), uint32_t(header.currentProgram),
      header.payloadBytes, header.constant,       uint32_t(header.stateTag),   uint32_t(header.zoomPercent),
      header.reserved};
  for (int k = 0; k < 9; ++k) krvStoreWord(out + kHeaderFieldOffsets[k], fields[k]);
}

// Leaves both outputs untouched when it fails. For a swapped blob header->code still holds the
// reversed code; the other fields are converted.
bool krvReadBlobHeader(const uint8_t* blob, uint64_t bytes, KRVPresetBlobHeader* header, bool* swapped) {
  if (!blob || bytes < kKRVBlobHeaderSize) return false;
  const KRVBlobByteOrder order = krvBlobByteOrder(blob);
  if (order == kKRVBlobForeign) return false;
  // The conversion works on a copy because the caller's bytes must not change.
  uint8_t copy[kKRVBlobHeaderSize];
  std::memcpy(copy, blob, sizeof copy);
  if (order == kKRVBlobSwapped) swapPresetBlobHeader(copy);
  *header = krvDecodeBlobHeader(copy);
  *swapped = order == kKRVBlobSwapped;
  return true;
}

// Only the first 24 payload bytes count, and the last of them is forced to zero, so an
// unterminated name is cut to 23 characters.
bool krvChunkName(const KRVPresetChunk& chunk, char name[kKRVPresetNameSize]) {
  if (chunk.size < uint32_t(kKRVPresetNameSize)) return false;
  std::memcpy(name, chunk.payload, kKRVPresetNameSize);
  name[kKRVPresetNameSize - 1] = '\0';
  return true;
}

bool krvChunkValue(const KRVPresetChunk& chunk, bool swapped, uint32_t* index, float* value) {
  // The index is at 0 and the value at 12, so 16 bytes are enough although the writer produces 20.
  // Bytes 4..11 are not looked at.
  if (chunk.size < 16) return false;
  *index = krvLoadWord(chunk.payload, swapped);
  *value = bitsToFloat(krvLoadWord(chunk.payload + 12, swapped));
  return true;
}

// A value outside 0..1 is replaced by the parameter's default, so the blob is refused only if that
// default is itself outside the range.
bool parsePresetFileBlob(const uint8_t* chunks, uint32_t chunkBytes, const KRVPresetBlobHeader& header, bool swapped,
                         KRVPresetRecord* record) {
  return parseIntoRecord(chunks, chunkBytes, header, swapped, record,
                         [](uint32_t index, float) { return float(getParameterDefault(int32_t(index))); });
}

// NaN is taken as 0, but a value such as 1.5 stays as it is, so the blob is refused and the record
// restored.
bool parseClipboardBlob(const uint8_t* chunks, uint32_t chunkBytes, const KRVPresetBlobHeader& header, bool swapped,
                        KRVPresetRecord* record) {
  return parseIntoRecord(chunks, chunkBytes, header, swapped, record,
                         [](uint32_t, float value) { return std::isnan(value) ? 0.0f : value; });
}

// Must use the same kind test as krvWriteProgramChunks, since the payload size is calculated from
// this count.
int32_t krvBlobValueChunkCount() {
  int32_t count = 0;
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i)
    if (getParameterKind(i) & (kKRVKindBlobOnly | kKRVKindStored)) ++count;
  return count;
}

// With 10 value chunks: 12 + 156 for the name and 10 * (12 + 20) for the values, 488 bytes in all.
uint32_t krvProgramPayloadBytes() {
  return kKRVChunkHeadSize + kKRVNamePayloadSize +
         uint32_t(krvBlobValueChunkCount()) * (kKRVChunkHeadSize + kKRVValuePayloadSize);
}

// out must have room for krvProgramPayloadBytes() bytes.
uint32_t krvWriteProgramChunks(uint8_t* out, int32_t program, const KRVPresetRecord& record) {
  uint8_t* at = out;
  // Writes a chunk head and moves at on to the payload, which the caller then fills.
  const auto head = [&](uint32_t type, uint32_t size) {
    krvStoreWord(at, type);
    krvStoreWord(at + 4, size);
    krvStoreWord(at + 8, uint32_t(program));
    at += kKRVChunkHeadSize;
  };
  head(kKRVNameChunk, kKRVNamePayloadSize);
  // The name uses only 24 of the 156 bytes; clearing the payload first keeps leftover memory out
  // of the result.
  std::memset(at, 0, kKRVNamePayloadSize);
  std::memcpy(at, record.name, kKRVPresetNameSize);
  at += kKRVNamePayloadSize;
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) {
    if (!(getParameterKind(i) & (kKRVKindBlobOnly | kKRVKindStored))) continue;
    head(kKRVValueChunk, kKRVValuePayloadSize);
    std::memset(at, 0, kKRVValuePayloadSize);
    krvStoreWord(at, uint32_t(i));
    // Same offset that krvChunkValue reads; the bytes between index and value stay zero.
    krvStoreWord(at + 12, floatToBits(record.values[i]));
    at += kKRVValuePayloadSize;
  }
  return uint32_t(at - out);
}
