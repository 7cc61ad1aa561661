/*
 * Base behaviour of a plug-in's parameters object: it looks up parameters by identifier for the
 * host and stores their values in a single controls chunk. Host calls go through the parameter
 * manager. An update changes the value and marks its identifier dirty in the packet dispatcher,
 * and GenerateCoefficients later runs the dispatch. Saving a chunk takes two calls in order,
 * GetChunkSize and then GetChunk, which share the remembered size; SetChunk reads the same layout
 * back and sets values by identifier.
 */
#include "AAX_CEffectParameters.h"

#include <cmath>
#include <cstring>
#include <string>

// Layout of the controls chunk, per published parameter in order:
// one byte identifier length, the identifier, the normalised value as a
// little-endian 64-bit float.
namespace {

constexpr char kControlsChunkName[] = "Complete Controls State";

// The bit pattern is copied out and written lowest byte first by shifting, so the stored bytes do
// not depend on the machine's byte order. 1.0 becomes six zero bytes, then F0 and 3F.
void putDouble(uint8_t* at, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int b = 0; b < 8; ++b) at[b] = uint8_t(bits >> (8 * b));
}

double getDouble(const uint8_t* at) {
  uint64_t bits = 0;
  // The cast has to come before the shift: a byte would be promoted to int, which is too narrow
  // for shifts of 32 and more.
  for (int b = 0; b < 8; ++b) bits |= uint64_t(at[b]) << (8 * b);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

AAX_CEffectParameters::~AAX_CEffectParameters() { mParameterManager.RemoveAllParameters(); }

// The manager and the dispatcher are set up before EffectInit, so the product's override can
// already use them. Its result is the result of the whole initialisation.
AAX_Result AAX_CEffectParameters::Initialize(AAX_IController* controller, AAX_IAutomationDelegate* automation) {
  mController = controller;
  mAutomation = automation;
  mParameterManager.Initialize(automation);
  mPacketDispatcher.Initialize(controller, &mParameterManager);
  return EffectInit();
}

AAX_Result AAX_CEffectParameters::Uninitialize() {
  mParameterManager.RemoveAllParameters();
  mController = nullptr;
  mAutomation = nullptr;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfParameters(int32_t* count) const {
  if (!count) return AAX_ERROR_NULL_OBJECT;
  *count = mParameterManager.NumParameters();
  return AAX_SUCCESS;
}

// The null check on the output makes it optional, here and in the getters by identifier that
// follow: with a null output the call still tells whether the parameter exists.
AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex(int32_t index, AAX_IString* id) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameter(index);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (id) id->Set(parameter->Identifier());
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterName(AAX_CParamID id, AAX_IString* name) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (name) name->Set(parameter->Name());
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps(AAX_CParamID id, int32_t* steps) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (steps) *steps = parameter->GetNumberOfSteps();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterType(AAX_CParamID id, AAX_EParameterType* type) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (type) *type = parameter->GetType();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable(AAX_CParamID id, bool* automatable) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (automatable) *automatable = parameter->Automatable();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue(AAX_CParamID id, double* value) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (value) *value = parameter->GetNormalizedDefaultValue();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue(AAX_CParamID id, double* value) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  if (value) *value = parameter->GetNormalizedValue();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue(AAX_CParamID id, double value, AAX_IString* text,
                                                              int32_t maxLength) const {
  const AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter || !text) return AAX_ERROR_INVALID_PARAMETER_ID;
  AAX_CString full;
  parameter->GetValueString(value, &full);
  std::string cut = full.Get();
  // maxLength counts bytes without the terminator, and a negative one means no limit. With a limit
  // of 5, "-12.5 dB" becomes "-12.5".
  if (maxLength >= 0 && cut.size() > size_t(maxLength)) cut.resize(size_t(maxLength));
  text->Set(cut.c_str());
  return AAX_SUCCESS;
}

// Hands the value to the parameter and marks nothing dirty itself; that is the work of
// UpdateParameterNormalizedValue.
AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue(AAX_CParamID id, double value) {
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  parameter->SetNormalizedValue(value);
  return AAX_SUCCESS;
}

// Stores the value first and marks the identifier dirty afterwards, so a dispatch that follows
// finds the new value. The source is not used here.
AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue(AAX_CParamID id, double value,
                                                                 AAX_EUpdateSource source) {
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  parameter->UpdateNormalizedValue(value);
  return mPacketDispatcher.SetDirty(id);
}

AAX_Result AAX_CEffectParameters::TouchParameter(AAX_CParamID id) {
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  parameter->Touch();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter(AAX_CParamID id) {
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  parameter->Release();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GenerateCoefficients() { return mPacketDispatcher.Dispatch(); }

// Clears the field to zero bytes whatever its index; a null pointer or a size of zero is accepted
// and does nothing.
AAX_Result AAX_CEffectParameters::ResetFieldData(AAX_CFieldIndex, void* data, uint32_t size) const {
  if (data && size > 0) std::memset(data, 0, size);
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks(int32_t* count) const {
  if (!count) return AAX_ERROR_NULL_OBJECT;
  *count = 1;
  return AAX_SUCCESS;
}

// The controls chunk is the only one, at index 0. Other indices also clear the output, so a caller
// that ignores the result does not read a stale identifier.
AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const {
  if (!id) return AAX_ERROR_NULL_OBJECT;
  if (index != 0) {
    *id = 0;
    return AAX_ERROR_INVALID_CHUNK_INDEX;
  }
  *id = AAX_ControlsChunkID;
  return AAX_SUCCESS;
}

uint32_t AAX_CEffectParameters::controlsChunkSize() const {
  uint32_t size = 0;
  for (int32_t i = 0; i < mParameterManager.NumParameters(); ++i) {
    const size_t length = std::strlen(mParameterManager.GetParameter(i)->Identifier());
    // One length byte, the identifier and eight value bytes: a four-character identifier takes 13
    // bytes. Lengths stop at 255, the most one byte can hold, and GetChunk must cut the same way
    // or it would write more than was announced.
    size += 1 + uint32_t(length < 255 ? length : 255) + 8;
  }
  return size;
}

// Remembers the size it answers, which GetChunk compares with the size at that moment. Call it
// before each GetChunk if parameters may have been added or removed.
AAX_Result AAX_CEffectParameters::GetChunkSize(AAX_CTypeID id, uint32_t* size) const {
  if (!size) return AAX_ERROR_NULL_OBJECT;
  if (id != AAX_ControlsChunkID) {
    *size = 0;
    return AAX_ERROR_INVALID_CHUNK_ID;
  }
  *size = mLastControlsSize = controlsChunkSize();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const {
  if (id != AAX_ControlsChunkID) return AAX_ERROR_INVALID_CHUNK_ID;
  if (!chunk) return AAX_ERROR_NULL_OBJECT;
  const uint32_t size = controlsChunkSize();
  // The caller allocated fData by the size it was told, so a size that has changed since, or was
  // never asked for, is refused before a byte is written. With no parameters the size is zero and
  // there is no chunk to give.
  if (size == 0 || size != mLastControlsSize) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  chunk->fSize = int32_t(size);
  chunk->fVersion = 1;
  chunk->fChunkID = id;
  // The name field is cleared first so that the bytes behind the short name are zero and equal
  // states give equal chunks.
  std::memset(chunk->fName, 0, sizeof chunk->fName);
  std::memcpy(chunk->fName, kControlsChunkName, sizeof kControlsChunkName);
  uint8_t* at = chunk->fData;
  for (int32_t i = 0; i < mParameterManager.NumParameters(); ++i) {
    const AAX_IParameter* parameter = mParameterManager.GetParameter(i);
    const size_t full = std::strlen(parameter->Identifier());
    const uint8_t length = uint8_t(full < 255 ? full : 255);
    *at++ = length;
    std::memcpy(at, parameter->Identifier(), length);
    at += length;
    putDouble(at, parameter->GetNormalizedValue());
    at += 8;
  }
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) {
  if (id != AAX_ControlsChunkID) return AAX_ERROR_INVALID_CHUNK_ID;
  // A negative size would put the end before the start, and the loop would pass over it as an
  // empty chunk; it is refused instead. A size of zero is valid and changes nothing.
  if (!chunk || chunk->fSize < 0) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  const uint8_t* at = chunk->fData;
  const uint8_t* end = at + chunk->fSize;
  while (at < end) {
    const uint8_t length = *at++;
    // Checked before the identifier and value are read: a length of 4 needs 12 more bytes. Entries
    // are applied as they are read, so those ahead of a truncated one have already taken effect
    // when the error is returned.
    if (end - at < length + 8) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
    // The identifier has no terminator in the chunk; the string copy supplies one for the lookups
    // by C string.
    const std::string paramId(reinterpret_cast<const char*>(at), length);
    at += length;
    const double value = getDouble(at);
    at += 8;
    // Unknown identifiers come from another version and are skipped; a
    // value that is no number leaves the parameter as it is.
    if (mParameterManager.GetParameterByID(paramId.c_str()) && std::isfinite(value))
      SetParameterNormalizedValue(paramId.c_str(), value);
  }
  return AAX_SUCCESS;
}

// The base takes no custom data and says so for every identifier; a product that wants it
// overrides this.
AAX_Result AAX_CEffectParameters::SetCustomData(AAX_CTypeID, uint32_t, const void*) { return AAX_ERROR_UNIMPLEMENTED; }
