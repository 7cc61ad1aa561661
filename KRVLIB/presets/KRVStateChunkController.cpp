/*
 * Wraps the preset state's blob for the host and unwraps it on restore. Saving copies the blob
 * into the state's own chunkBuffer and hands out a pointer to that buffer, so the data lasts only
 * until the next save or the end of the state. Restoring sends the working values to the owner
 * afterwards, whether or not the chunk was accepted.
 */
#include "KRVStateChunkController.h"

#include <cstring>
#include <memory>

#include "KRVMasterController.h"
#include "KRVParameterModel.h"
#include "KRVPresetBlob.h"
#include "KRVPresetState.h"

namespace {
constexpr int32_t kZoomSettingTag = kKRVParameterCount + 30;
}  // namespace

uint32_t KRVStateChunkController::getStateChunk(uint8_t** data) {
  KRVPresetState* state = owner ? owner->getPresetState() : nullptr;
  if (!state || !state->chunkBuffer || !data) return 0;
  std::memset(state->chunkBuffer, 0, size_t(state->chunkBufferSize));
  krvStoreWord(state->chunkBuffer, kKRVStateChunkVersion);
  krvStoreWord(state->chunkBuffer + 4, productCode);
  uint8_t* raw = nullptr;
  const int32_t size = state->buildStateChunk(&raw);
  // Takes over the array from buildStateChunk, so it is freed on the early return as well.
  const std::unique_ptr<uint8_t[]> blob(raw);
  if (size <= 0 || uint64_t(size) + kKRVStateChunkHeadSize > uint64_t(state->chunkBufferSize)) return 0;
  std::memcpy(state->chunkBuffer + kKRVStateChunkHeadSize, blob.get(), size_t(size));
  *data = state->chunkBuffer;
  return uint32_t(size) + kKRVStateChunkHeadSize;
}

bool KRVStateChunkController::acceptsCode(const uint8_t* code) const {
  const uint32_t stored = krvLoadWord(code, false);
  // The second load reads the word in the other byte order, so a chunk written that way is still
  // recognised.
  return stored == productCode || krvLoadWord(code, true) == productCode;
}

void KRVStateChunkController::setStateChunk(const uint8_t* data, uint32_t size, const AAX_SPlugInChunk* hostChunk) {
  KRVPresetState* state = owner ? owner->getPresetState() : nullptr;
  if (!state) return;
  // The size test also protects the subtraction below: a size of 5 minus the 8-byte head would
  // wrap to a huge unsigned value.
  if (state->owner && data && size >= kKRVStateChunkHeadSize && acceptsCode(data + 4)) {
    // The result can be ignored, since after a refusal the two calls below just send the present
    // tag and zoom.
    state->readStateChunk(data + kKRVStateChunkHeadSize, size - kKRVStateChunkHeadSize);
    state->owner->setParameter(kTagStateTag, double(state->stateTag));
    state->owner->setParameter(kZoomSettingTag, state->getZoom());
  }
  replayWorkingValues();
}

// The values the instance holds now: after a restore the restored ones, after
// a refused chunk those of the active setup.
void KRVStateChunkController::replayWorkingValues() {
  KRVPresetState* state = owner ? owner->getPresetState() : nullptr;
  if (!owner || !state || !state->activeWorking) return;
  const KRVPresetRecord values = *state->activeWorking;
  // Sends every slot, without the stored-kind filter and batch markers that applyRecord uses.
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) owner->setParameter(i, double(values.values[i]));
}
