/*
 * Presents one plug-in instance to the host: its parameters, the memory behind its render fields,
 * and its saved state. The constructor ties the product controller and preset state to the
 * controller wrapper, and EffectInit then publishes the parameters and binds them to context
 * fields. Host updates pass through the SDK base class first, and only touched ones go on to the
 * controller wrapper. Engines are built inside memory the host hands to ResetFieldData, and
 * engineBlocks records which blocks hold a live one. State is saved as two chunks, the SDK's own
 * and one holding the product controller's state.
 */
#include "KRV_AAX_ParametersWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include KRV_EDITION_ENGINE_HEADER
#include KRV_EDITION_CONTROLLER_HEADER
#include "AAX_CBinaryDisplayDelegate.h"
#include "AAX_CBinaryTaperDelegate.h"
#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "KRVAlgorithmContext.h"
#include "KRVParameterTables.h"
#include "KRVPresetState.h"
#include "KRVProductHooks.h"

namespace {

using Engine = KRV_EDITION_ENGINE_CLASS;
using ProductController = KRV_EDITION_CONTROLLER_CLASS;

// Parameter and packet must use the same ID. It lacks the "index: name" form of gParameterIds, so
// findParameterIndex answers -1 and a bypass update ends with the base class.
constexpr const char* kBypassID = "MasterBypassID";

// Writes the lowest byte first on any machine, so 0x11223344 is stored as 44 33 22 11.
void putWord(uint8_t* at, uint32_t word) {
  for (int b = 0; b < 4; ++b) at[b] = uint8_t(word >> (8 * b));
}

}  // namespace

AAX_IEffectParameters* KRV_AAX_PARAMETERS_WRAPPER::create() { return new KRV_AAX_PARAMETERS_WRAPPER(); }

KRV_AAX_PARAMETERS_WRAPPER::KRV_AAX_PARAMETERS_WRAPPER() {
  auto* product = new ProductController();
  product->owner = &controller;
  controller.parametersController = product;
  controller.presetState = new KRVPresetState(&controller);
  // Set last: until owner is filled in, updateHostAndUndo leaves the host alone. The controller
  // wrapper deletes both objects made above.
  controller.owner = this;
}

KRV_AAX_PARAMETERS_WRAPPER::~KRV_AAX_PARAMETERS_WRAPPER() {
  // The engines were constructed in place, so only their destructors are run; the memory is not
  // freed here.
  for (void* block : engineBlocks) static_cast<Engine*>(block)->~Engine();
  engineBlocks.clear();
  // The controller wrapper is a member and goes before the SDK base; it must
  // not reach the host through us while it does.
  controller.owner = nullptr;
}

// Answers -1 for a null or unknown ID. Table entries can be null when their allocation failed,
// hence the test before the comparison.
int32_t KRV_AAX_PARAMETERS_WRAPPER::findParameterIndex(AAX_CParamID id) {
  if (!id) return -1;
  for (int32_t i = 0; i < kKRVParameterCount; ++i)
    if (gParameterIds[i] && std::strcmp(gParameterIds[i], id) == 0) return i;
  return -1;
}

void KRV_AAX_PARAMETERS_WRAPPER::publishBypass() {
  auto* bypass = new AAX_CParameter<bool>(kBypassID, "Master Bypass", false, AAX_CBinaryTaperDelegate<bool>(),
                                          AAX_CBinaryDisplayDelegate<bool>("bypass", "on"), true);
  bypass->SetNumberOfSteps(2);
  bypass->SetType(AAX_eParameterType_Discrete);
  mParameterManager.AddParameter(bypass);
}

// The default offered to the host is the controller wrapper's current value, so for stored slots
// it comes from factory preset 0.
void KRV_AAX_PARAMETERS_WRAPPER::publishSlot(int32_t index) {
  const char* id = gParameterIds[index];
  auto* parameter =
      new AAX_CParameter<float>(id, id, float(controller.values[index]), AAX_CLinearTaperDelegate<float, 0>(0.0f, 1.0f),
                                AAX_CNumberDisplayDelegate<float, 2, 0>(), true);
  const int32_t fine = getParameterSteps(index);
  const int32_t coarse = getParameterCoarseSteps(index);
  // Equal, non-zero step counts mark a switch-like parameter. The hook counts steps and the host
  // counts positions, so 4 steps become 5 positions: 0, 0.25, 0.5, 0.75 and 1.
  if (fine == coarse && fine != 0) {
    parameter->SetType(AAX_eParameterType_Discrete);
    parameter->SetNumberOfSteps(fine + 1);
  } else {
    parameter->SetType(AAX_eParameterType_Continuous);
    parameter->SetNumberOfSteps(fine);
  }
  mParameterManager.AddParameter(parameter);
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::EffectInit() {
  publishBypass();
  for (int32_t i = 0; i < kKRVParameterCount; ++i)
    if (getParameterKind(i) & kKRVKindHost) publishSlot(i);
  // Slot i arrives in context field i + 1, because field 0 is the bypass; slot 5 is read from
  // field 6. This must match the member order of KRVAlgorithmContext.
  mPacketDispatcher.RegisterPacket(kBypassID, kKRVFieldBypass, true);
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i)
    mPacketDispatcher.RegisterPacket(gParameterIds[i], kKRVFieldFirstHostPort + i);
  return AAX_SUCCESS;
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::GetParameterStringFromValue(AAX_CParamID id, double value, AAX_IString* text,
                                                                   int32_t maxLength) const {
  const int32_t index = findParameterIndex(id);
  if (index < 0) return AAX_ERROR_INVALID_PARAMETER_ID;
  // Room for the hook's 31 characters and the meter's unit behind them.
  char display[40] = {};
  getParameterDisplay(index, value, display);
  display[31] = 0;
  if (index == kKRVMeterSlot) std::strncat(display, " dB ", sizeof display - std::strlen(display) - 1);
  // A negative maxLength means no limit, and 0 gives an empty text.
  if (maxLength >= 0 && std::strlen(display) > size_t(maxLength)) display[maxLength] = 0;
  if (text) text->Set(display);
  return AAX_SUCCESS;
}

// Passes on a touched host value and follows the echoes of an editor batch that has ended. With
// three pushes batchEchoExpected is 2: the first echo opens the batch, the second is only set, and
// the third is set and closes it.
void KRV_AAX_PARAMETERS_WRAPPER::forwardTouchedUpdate(int32_t index, double value) {
  KRV_AAX_ControllerWrapper& w = controller;
  if (w.batchCounting) {
    // A synchronous host echoes while the editor's batch is still open: the
    // echo is counted, so the batch's end knows what it no longer waits for.
    w.setParameter(index, value);
    ++w.batchEchoCount;
  } else if (w.batchEchoExpected <= 0) {
    w.setParameter(index, value);
  } else if (w.batchEchoCount == 0) {
    // The markers sent from here go through setParameter, not editorBatchMarker, so they reach the
    // product controller and the editor without resetting the counters.
    w.setParameter(kTagBatchBegin, 1.0);
    w.setParameter(index, value);
    ++w.batchEchoCount;
  } else if (w.batchEchoCount < w.batchEchoExpected) {
    w.setParameter(index, value);
    ++w.batchEchoCount;
  } else {
    // The value is set while batchActive still holds, so the last echo stays out of the preset
    // state like the others. The flags are cleared only after the end marker has gone out.
    w.setParameter(index, value);
    w.setParameter(kTagBatchEnd, 1.0);
    w.batchEchoExpected = 0;
    w.batchActive = 0;
  }
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::UpdateParameterNormalizedValue(AAX_CParamID id, double value,
                                                                      AAX_EUpdateSource source) {
  // A value that is no number (a glitching automation lane or control surface)
  // changes nothing, as in a chunk: the parameter, the engine, the preset
  // state and the caches keep the current value.
  if (!std::isfinite(value))
    return mParameterManager.GetParameterByID(id) ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
  // The base class runs first, and its result is returned on every path below, whether or not the
  // value is forwarded.
  const AAX_Result result = AAX_CEffectParameters::UpdateParameterNormalizedValue(id, value, source);
  const int32_t index = findParameterIndex(id);
  if (index < 0 || index >= kKRVHostParameterCount) return result;
  // The host's echo of the editor's own push is not forwarded; while the
  // editor's batch counts, it still counts as one of the batch's echoes.
  if (source == AAX_eUpdateSource_Parameter && controller.batchCounting) ++controller.batchEchoCount;
  // Forwarding these sources would make setParameter set the same host parameter once more.
  if (source == AAX_eUpdateSource_Parameter || source == AAX_eUpdateSource_Chunk || source == AAX_eUpdateSource_Delay)
    return result;
  AAX_IAutomationDelegate* automation = AutomationDelegate();
  bool touched = false;
  // Without a touch, as when automation plays back, the value stops here and reaches neither the
  // controller wrapper's cache nor the preset state.
  if (!automation || automation->GetTouchState(id, &touched) != AAX_SUCCESS || !touched) return result;
  forwardTouchedUpdate(index, value);
  return result;
}

// A block missing from the list holds no live engine, so running a destructor on it would read raw
// memory. That is the normal case on a block's first reset.
void KRV_AAX_PARAMETERS_WRAPPER::destroyEngineIn(void* block) const {
  auto found = std::find(engineBlocks.begin(), engineBlocks.end(), block);
  if (found == engineBlocks.end()) return;
  static_cast<Engine*>(block)->~Engine();
  engineBlocks.erase(found);
}

// A repeated reset of the same block ends the old engine before the new one is built over it. An
// exception from the constructor becomes an error code and does not travel into the host. A block
// whose construction failed is not listed, so no destructor is run on it later.
AAX_Result KRV_AAX_PARAMETERS_WRAPPER::resetEngineBlock(void* data) const {
  destroyEngineIn(data);
  Engine* engine = nullptr;
  try {
    engine = new (data) Engine();
  } catch (...) {
    engine = nullptr;
  }
  if (!engine) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
  engineBlocks.push_back(data);
  return AAX_SUCCESS;
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::ResetFieldData(AAX_CFieldIndex field, void* data, uint32_t size) const {
  switch (field) {
    case kKRVFieldExchange: {
      // The size must match exactly, since everything below writes the full block into the host's
      // memory.
      if (!data || size != sizeof(KRVParameterExchangeBlock)) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
      auto* block = static_cast<KRVParameterExchangeBlock*>(data);
      // The start value is negative, which means nothing queued in slots H..N-1. In the host slots
      // it equals no value within 0..1.
      for (float& slot : block->slots) slot = kKRVSlotInitial;
      // The memory is raw, so the object has to be constructed before its virtual getTimeInfo can
      // be called through it.
      new (&block->master) KRV_AAX_MasterAudioEffectWrapper();
      return AAX_SUCCESS;
    }
    case kKRVFieldLatency:
      if (!data || size != sizeof(int32_t)) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
      *static_cast<int32_t*>(data) = -1;
      return AAX_SUCCESS;
    // The start value is negative, so no real sample rate equals it.
    case kKRVFieldLastRate:
      if (!data || size != sizeof(float)) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
      *static_cast<float*>(data) = kKRVSlotInitial;
      return AAX_SUCCESS;
    case kKRVFieldEngine:
      // The host's field must be exactly as large as this edition's engine, because the engine is
      // constructed directly in it.
      if (!data || size != sizeof(Engine)) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
      return resetEngineBlock(data);
    default:
      return AAX_CEffectParameters::ResetFieldData(field, data, size);
  }
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::GetNumberOfChunks(int32_t* count) const {
  if (!count) return AAX_ERROR_NULL_OBJECT;
  *count = 2;
  return AAX_SUCCESS;
}

// Index 0 is the SDK's chunk of parameter values and index 1 the product controller's state. For
// any other index the ID is set to 0 along with the error.
AAX_Result KRV_AAX_PARAMETERS_WRAPPER::GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const {
  if (!id) return AAX_ERROR_NULL_OBJECT;
  if (index == 0) return AAX_CEffectParameters::GetChunkIDFromIndex(0, id);
  if (index == 1) {
    *id = kKRVAllChunkID;
    return AAX_SUCCESS;
  }
  *id = 0;
  return AAX_ERROR_INVALID_CHUNK_INDEX;
}

// The state is fetched only for its length. The 8 extra bytes are the two trailer words that
// GetChunk writes; without a product controller they are the whole size.
uint32_t KRV_AAX_PARAMETERS_WRAPPER::allChunkSize() const {
  uint8_t* state = nullptr;
  const uint32_t stateSize =
      controller.parametersController ? controller.parametersController->getStateChunk(&state) : 0;
  return stateSize + 8;
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::GetChunkSize(AAX_CTypeID id, uint32_t* size) const {
  if (!size) return AAX_ERROR_NULL_OBJECT;
  // The size is remembered because GetChunk compares against it, so the host has to ask for the
  // size before it fetches the chunk.
  if (id == kKRVAllChunkID) {
    *size = lastAllChunkSize = allChunkSize();
    return AAX_SUCCESS;
  }
  if (id == AAX_ControlsChunkID) {
    const AAX_Result result = AAX_CEffectParameters::GetChunkSize(id, size);
    // A chunk's size field is a signed 32-bit number, so a size of 2^31 or more cannot be
    // expressed and is refused.
    if (result == AAX_SUCCESS && int32_t(*size) < 0) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
    return result;
  }
  *size = 0;
  return AAX_ERROR_INVALID_CHUNK_ID;
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const {
  if (id == AAX_ControlsChunkID) return AAX_CEffectParameters::GetChunk(id, chunk);
  if (id != kKRVAllChunkID) return AAX_ERROR_INVALID_CHUNK_ID;
  if (!chunk) return AAX_ERROR_NULL_OBJECT;
  uint8_t* state = nullptr;
  const uint32_t stateSize =
      controller.parametersController ? controller.parametersController->getStateChunk(&state) : 0;
  // The host sized its record by GetChunkSize; a state that grew since must
  // not be written past it.
  if (stateSize + 8 != lastAllChunkSize) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  chunk->fSize = int32_t(stateSize + 8);
  chunk->fChunkID = id;
  if (stateSize > 0 && state) std::memcpy(chunk->fData, state, stateSize);
  // The trailer words follow the state directly: with 100 bytes of state they sit at offsets 100
  // and 104, and fSize is 108.
  putWord(chunk->fData + stateSize, kKRVAllChunkTrailer);
  putWord(chunk->fData + stateSize + 4, kKRVAllChunkTrailer);
  return AAX_SUCCESS;
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) {
  if (id != kKRVAllChunkID) return AAX_CEffectParameters::SetChunk(id, chunk);
  if (!chunk) return AAX_ERROR_NULL_OBJECT;
  // The smallest accepted chunk is 4 bytes of state plus the 8 trailer bytes. A size below 8 would
  // wrap to a huge unsigned length in the subtraction below; a size of 108 hands on 100 bytes.
  if (chunk->fSize < 12) return AAX_ERROR_NOT_INITIALIZED;
  if (controller.parametersController)
    controller.parametersController->setStateChunk(chunk->fData, uint32_t(chunk->fSize) - 8, chunk);
  return AAX_SUCCESS;
}

AAX_Result KRV_AAX_PARAMETERS_WRAPPER::SetCustomData(AAX_CTypeID type, uint32_t size, const void* data) {
  if (type != kKRVSelectFactoryPresetData) return AAX_CEffectParameters::SetCustomData(type, size, data);
  if (!data || size != sizeof(int32_t)) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  int32_t index;
  // Copied bytewise because data need not be aligned for an int32_t.
  std::memcpy(&index, data, sizeof index);
  if (index < 0 || index >= kKRVFactoryPresetCount) return AAX_ERROR_INVALID_PARAMETER_ID;
  KRVPresetState* state = controller.presetState;
  if (!state) return AAX_ERROR_NULL_OBJECT;
  // selectPreset receives only an index, so the category is set first; the selection's old index
  // is kept until then.
  state->selection = {kKRVCategoryBank, 0, state->selection.index};
  state->selectPreset(index);
  return AAX_SUCCESS;
}
