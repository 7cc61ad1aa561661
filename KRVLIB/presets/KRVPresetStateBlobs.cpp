// The preset state's blob writers and its state reader.
#include <cstring>

#include "KRVPresetBlob.h"
#include "KRVPresetState.h"

namespace {

// Chunk count and payload size both scale with the number of programs, and both blob builders size
// their allocation from the payloadBytes set here.
KRVPresetBlobHeader blobHeader(uint8_t kind, int32_t programs, int32_t stateTag, int32_t zoomPercent) {
  const int32_t chunksPerProgram = 1 + krvBlobValueChunkCount();
  return {krvBlobProductCode(),
          kind,
          kKRVBlobVersion,
          uint32_t(kKRVStoredParameterCount),
          programs * chunksPerProgram,
          0,
          uint32_t(programs) * krvProgramPayloadBytes(),
          13,
          stateTag,
          zoomPercent,
          0};
}

// Restored values go straight into the bank and bypass the clamp in parameterChanged, so they are
// limited to 0..1 here.
float limitedStateValue(float value) {
  if (!(value >= 0.0f)) return 0.0f;  // NaN too
  return value > 1.0f ? 1.0f : value;
}

bool validProgram(int32_t program) { return program >= 0 && program < kKRVFactoryPresetCount; }

}  // namespace

// A return of 0 leaves *out as it was; otherwise the result is the whole blob's size, header
// included.
int32_t KRVPresetState::buildPresetBlob(uint8_t** out, const KRVPresetRecord* record) const {
  if (!out || !record) return 0;
  const KRVPresetBlobHeader header = blobHeader(kKRVPresetBlobKind, 1, stateTag, zoomPercent);
  const uint32_t size = kKRVBlobHeaderSize + header.payloadBytes;
  uint8_t* blob = new uint8_t[size];
  krvEncodeBlobHeader(header, blob);
  krvWriteProgramChunks(blob + kKRVBlobHeaderSize, 0, *record);
  *out = blob;
  return int32_t(size);
}

int32_t KRVPresetState::buildStateChunk(uint8_t** out) {
  if (!out || !bank) return 0;
  // The blob is written from the bank, so the live sound has to be put into program 0 first,
  // replacing what that program held.
  bank[0] = *activeWorking;
  const KRVPresetBlobHeader header = blobHeader(kKRVStateBlobKind, kKRVStateBlobPrograms, stateTag, zoomPercent);
  const uint32_t size = kKRVBlobHeaderSize + header.payloadBytes;
  uint8_t* blob = new uint8_t[size];
  krvEncodeBlobHeader(header, blob);
  uint8_t* at = blob + kKRVBlobHeaderSize;
  for (int32_t program = 0; program < kKRVStateBlobPrograms; ++program)
    at += krvWriteProgramChunks(at, program, bank[program]);
  *out = blob;
  return int32_t(size);
}

bool KRVPresetState::readStateChunk(const uint8_t* blob, uint32_t blobBytes) {
  KRVPresetBlobHeader header;
  bool swapped = false;
  // Every refusal comes before the first member is written, which is what lets false mean that the
  // state is unchanged.
  if (!bank || !krvReadBlobHeader(blob, blobBytes, &header, &swapped) || header.chunkCount < 0) return false;
  stateTag = header.stateTag;
  // A header zoom of 0 or less keeps the present zoom.
  if (header.zoomPercent > 0) zoomPercent = header.zoomPercent;
  walkPresetChunks(blob + kKRVBlobHeaderSize, uint64_t(blobBytes) - kKRVBlobHeaderSize, header.chunkCount, swapped,
                   [&](const KRVPresetChunk& chunk) {
                     // The program number comes from the blob and would otherwise index outside
                     // the bank.
                     if (!validProgram(chunk.program)) return true;
                     KRVPresetRecord& program = bank[chunk.program];
                     uint32_t index;
                     float value;
                     if (chunk.type == kKRVNameChunk && chunk.size >= uint32_t(kKRVPresetNameSize)) {
                       // The name chunk resets the whole program, so it has to come before that
                       // program's value chunks: values read earlier would be lost, and values
                       // absent from the blob take the default record's. An empty name keeps the
                       // default name.
                       program = defaultRecord;
                       if (chunk.payload[0]) krvChunkName(chunk, program.name);
                     } else if (chunk.type == kKRVValueChunk && krvChunkValue(chunk, swapped, &index, &value) &&
                                index < uint32_t(kKRVStoredParameterCount)) {
                       program.values[index] = limitedStateValue(value);
                     }
                     return true;
                   });
  // A current program outside the bank falls back to program 0.
  const int32_t current = validProgram(header.currentProgram) ? header.currentProgram : 0;
  setupA.working = bank[current];
  setupA.loaded = setupA.working;
  setupA.modified = 0;
  // The state blob is written from the bank alone and has no separate A/B setups, so B restarts as
  // a copy of the restored A.
  setupB = setupA;
  activeWorking = &setupA.working;
  activeLoaded = &setupA.loaded;
  activeModified = &setupA.modified;
  // Marks the sound as coming from no database entry. Undoing a later selection then goes through
  // undoToNoEntry, which puts the recorded values back instead of loading a preset.
  selection.index = -1;
  return true;
}
