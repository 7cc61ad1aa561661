// The binary preset format: a 41-byte header followed by chunks, each a name
// or one parameter value of one program.
#pragma once

#include <cstdint>

#include "KRVPresetRecord.h"

constexpr uint32_t kKRVBlobHeaderSize = 41;
constexpr uint32_t kKRVChunkHeadSize = 12;
constexpr uint32_t kKRVNamePayloadSize = 156;
constexpr uint32_t kKRVValuePayloadSize = 20;
constexpr uint8_t kKRVPresetBlobKind = 0x22;
constexpr uint8_t kKRVStateBlobKind = 0x38;
constexpr uint32_t kKRVBlobVersion = 0x02000100;
constexpr int32_t kKRVStateBlobPrograms = 3;

enum KRVPresetChunkType : uint32_t {
  kKRVNameChunk = 0,
  kKRVValueChunk = 1,
};

struct KRVPresetBlobHeader {
  uint32_t code;
  uint8_t kind;
  uint32_t version;
  uint32_t parameterCount;
  int32_t chunkCount;
  int32_t currentProgram;
  uint32_t payloadBytes;
  uint32_t constant;
  int32_t stateTag;
  int32_t zoomPercent;
  uint32_t reserved;
};

struct KRVPresetChunk {
  uint32_t type;
  uint32_t size;
  int32_t program;
  const uint8_t* payload;  // size bytes, all inside the walked buffer
};

enum KRVBlobByteOrder { kKRVBlobForeign, kKRVBlobNative, kKRVBlobSwapped };

// The edition's product identifier as the blob's code.
uint32_t krvBlobProductCode();
// Looks at the first four bytes (at least 4 must be readable).
KRVBlobByteOrder krvBlobByteOrder(const uint8_t* blob);

// Reverses the nine 32-bit fields at offsets 5 .. 37 in place.
void swapPresetBlobHeader(uint8_t* header);
KRVPresetBlobHeader krvDecodeBlobHeader(const uint8_t* header);
void krvEncodeBlobHeader(const KRVPresetBlobHeader& header, uint8_t* out);
// Checks the code, converts a swapped header and decodes it; false for a
// foreign code or fewer than 41 bytes.
bool krvReadBlobHeader(const uint8_t* blob, uint64_t bytes, KRVPresetBlobHeader* header, bool* swapped);

uint32_t krvLoadWord(const uint8_t* bytes, bool swapped);
void krvStoreWord(uint8_t* bytes, uint32_t value);

// Visits up to count chunks that lie wholly within bytes; visit returns false
// to end the walk. A chunk running past the end ends it too.
template <typename Visit>
void walkPresetChunks(const uint8_t* chunks, uint64_t bytes, int32_t count, bool swapped, Visit visit) {
  uint64_t offset = 0;
  for (int32_t k = 0; k < count; ++k) {
    if (bytes - offset < kKRVChunkHeadSize) return;
    const uint8_t* head = chunks + offset;
    KRVPresetChunk chunk = {krvLoadWord(head, swapped), krvLoadWord(head + 4, swapped),
                            int32_t(krvLoadWord(head + 8, swapped)), head + kKRVChunkHeadSize};
    if (uint64_t(chunk.size) > bytes - offset - kKRVChunkHeadSize) return;
    if (!visit(chunk)) return;
    offset += kKRVChunkHeadSize + uint64_t(chunk.size);
  }
}

// False when the chunk is too short to hold a name (24 bytes).
bool krvChunkName(const KRVPresetChunk& chunk, char name[kKRVPresetNameSize]);
// False when the chunk is too short to hold an index and a value.
bool krvChunkValue(const KRVPresetChunk& chunk, bool swapped, uint32_t* index, float* value);

// Apply a preset blob's chunks to one record. A value that cannot be taken
// puts the record back as it was and answers false.
bool parsePresetFileBlob(const uint8_t* chunks, uint32_t chunkBytes, const KRVPresetBlobHeader& header, bool swapped,
                         KRVPresetRecord* record);
bool parseClipboardBlob(const uint8_t* chunks, uint32_t chunkBytes, const KRVPresetBlobHeader& header, bool swapped,
                        KRVPresetRecord* record);

// Writers' pieces.
int32_t krvBlobValueChunkCount();
uint32_t krvProgramPayloadBytes();
// Writes the name chunk and value chunks of one program; answers the bytes written.
uint32_t krvWriteProgramChunks(uint8_t* out, int32_t program, const KRVPresetRecord& record);
