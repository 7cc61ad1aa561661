/*
 * Runs one plug-in instance: it creates the plug-in's objects from the effect's factories, passes
 * audio through the render procedure, and saves and restores state. initialize() has to succeed
 * before rendering or chunk calls, which use the parameters object or the procedure without
 * testing for them. The GUI is created later, at the first call that asks for it. Rendering,
 * meters and private data share one recursive mutex with the controller, so a plug-in can call
 * back into the host on the same thread without deadlock.
 */
#include "KRVHostInstance.h"

#include <cstdio>
#include <cstring>

KRVHostInstance::KRVHostInstance(const KRVHostEffect& effect, const KRVHostComponent& component)
    : mEffect(effect),
      mComponent(component),
      mContext(component, &transport),
      controller(mContext, mLock),
      privateAccess(mContext) {}

KRVHostInstance::~KRVHostInstance() {
  // The plug-in's objects go first; the private data they built in goes last.
  if (mGui) {
    // The GUI and direct-data objects were given mParameters at initialisation, so both are taken
    // down before it.
    mGui->Uninitialize();
    automation.gui = nullptr;
    delete mGui;
  }
  if (mDirectData) {
    mDirectData->Uninitialize();
    delete mDirectData;
  }
  if (mParameters) {
    mParameters->Uninitialize();
    delete mParameters;
  }
}

bool KRVHostInstance::initialize(std::string* error) {
  auto create = reinterpret_cast<AAX_CreateEffectParametersProc>(mEffect.proc(kAAX_ProcPtrID_Create_EffectParameters));
  // Both are checked before anything is created; render() later calls processProc without a test.
  if (!create || !mComponent.hasProcessProc) {
    if (error) *error = "the effect registers no parameters factory or render procedure";
    return false;
  }
  mParameters = create();
  if (!mParameters) {
    if (error) *error = "the parameters factory made nothing";
    return false;
  }
  // Set before Initialize, which hands the automation object to the plug-in, so calls made from
  // inside it find the effect in place. If Initialize fails, the destructor still releases the
  // object.
  automation.effect = mParameters;
  if (mParameters->Initialize(&controller, &automation) != AAX_SUCCESS) {
    if (error) *error = "the parameters object refused to initialise";
    return false;
  }
  if (auto createData =
          reinterpret_cast<AAX_CreateEffectDirectDataProc>(mEffect.proc(kAAX_ProcPtrID_Create_EffectDirectData))) {
    mDirectData = createData();
    // Direct data is optional: with no factory, or one that returns null, initialisation goes on.
    if (mDirectData) mDirectData->Initialize(&controller, mParameters);
  }
  // The blocks start zero-filled; here the plug-in sets up their content, ahead of the first
  // coefficients and the first render.
  if (resetPrivateData() != AAX_SUCCESS) {
    if (error) *error = "the private data could not be initialised";
    return false;
  }
  mParameters->GenerateCoefficients();
  return true;
}

AAX_Result KRVHostInstance::resetPrivateData() {
  std::lock_guard<std::recursive_mutex> hold(mLock);
  AAX_Result result = AAX_SUCCESS;
  for (AAX_CFieldIndex field : mContext.privateFields()) {
    uint32_t size = 0;
    void* block = mContext.privateBlock(field, &size);
    const AAX_Result r = mParameters->ResetFieldData(field, block, size);
    // A failure does not stop the loop, so the remaining fields are still reset. With several
    // failures the last one is returned.
    if (r != AAX_SUCCESS) result = r;
  }
  return result;
}

std::vector<std::string> KRVHostInstance::parameterIds() const {
  std::vector<std::string> ids;
  int32_t count = 0;
  if (!mParameters || mParameters->GetNumberOfParameters(&count) != AAX_SUCCESS) return ids;
  for (int32_t i = 0; i < count; ++i) {
    AAX_CString id;
    // An index whose identifier cannot be read is skipped, so positions in the result can differ
    // from parameter indices.
    if (mParameters->GetParameterIDFromIndex(i, &id) == AAX_SUCCESS) ids.emplace_back(id.Get());
  }
  return ids;
}

double KRVHostInstance::value(const std::string& id) const {
  // Lies outside the normalized range 0 to 1, and is what the caller gets when there is no
  // parameters object or the query writes nothing.
  double v = -1.0;
  if (mParameters) mParameters->GetParameterNormalizedValue(id.c_str(), &v);
  return v;
}

AAX_Result KRVHostInstance::automate(const std::string& id, double value) {
  return automation.update(id.c_str(), value, AAX_eUpdateSource_Unspecified);
}

AAX_Result KRVHostInstance::edit(const std::string& id, double value) {
  // Frames the update with touch and release, as a user's gesture would, whereas automate() sends
  // the bare update. The release is sent even when the update fails, so the touch does not stay
  // open.
  automation.PostTouchRequest(id.c_str());
  const AAX_Result result = automation.update(id.c_str(), value, AAX_eUpdateSource_Unspecified);
  automation.PostReleaseRequest(id.c_str());
  return result;
}

void KRVHostInstance::setSampleRate(float rate) {
  std::lock_guard<std::recursive_mutex> hold(mLock);
  mContext.setSampleRate(rate);
}

void KRVHostInstance::render(float* const* inputs, float* const* outputs, int32_t frames) {
  std::lock_guard<std::recursive_mutex> hold(mLock);
  mContext.setAudio(inputs, outputs, frames);
  // The procedure takes a begin and an end pointer over a list of contexts; contexts + 1 ends the
  // list after this one instance.
  void* contexts[1] = {mContext.context()};
  mComponent.processProc(contexts, contexts + 1);
  // Advanced after the procedure, so a block sees the position of its own first sample. Three
  // blocks of 512 frames move it by 1536.
  transport.sampleLocation += frames;
}

float KRVHostInstance::meter(int tap) {
  std::lock_guard<std::recursive_mutex> hold(mLock);
  // A tap outside the range reads as 0, and setMeter() ignores it.
  return tap >= 0 && tap < mContext.tapCount() ? mContext.tap(tap) : 0.0f;
}

void KRVHostInstance::setMeter(int tap, float value) {
  std::lock_guard<std::recursive_mutex> hold(mLock);
  if (tap >= 0 && tap < mContext.tapCount()) mContext.tap(tap) = value;
}

AAX_Result KRVHostInstance::wakeDirectData() {
  if (!mDirectData) return AAX_ERROR_NULL_OBJECT;
  std::lock_guard<std::recursive_mutex> hold(mLock);
  return mDirectData->TimerWakeup(&privateAccess);
}

AAX_IEffectGUI* KRVHostInstance::gui() {
  if (mGuiMade || !mParameters) return mGui;
  // Set before the factory runs, so creation is tried once even if it yields null. A call made
  // before the parameters object exists returns earlier and leaves a later attempt open.
  mGuiMade = true;
  if (auto create = reinterpret_cast<AAX_CreateEffectGUIProc>(mEffect.proc(kAAX_ProcPtrID_Create_EffectGUI))) {
    mGui = create();
    if (mGui) mGui->Initialize(&controller, mParameters);
    automation.gui = mGui;
  }
  return mGui;
}

AAX_Point KRVHostInstance::viewSize() {
  AAX_Point size{0, 0};
  if (gui()) mGui->GetViewSize(&size);
  return size;
}

AAX_Result KRVHostInstance::attachView(KRVHostViewContainer* view) {
  if (!gui()) return AAX_ERROR_NULL_OBJECT;
  if (mView) detachView();
  AAX_Point size = viewSize();
  // The container gets the plug-in's own view size before it is handed over, so the plug-in meets
  // it already sized.
  view->resize(int32_t(size.horz), int32_t(size.vert));
  mView = view;
  return mGui->SetViewContainer(view);
}

AAX_Result KRVHostInstance::detachView() {
  // Having nothing attached counts as success, so repeated calls do no harm.
  if (!mGui || !mView) return AAX_SUCCESS;
  const AAX_Result result = mGui->SetViewContainer(nullptr);
  mView = nullptr;
  return result;
}

AAX_Result KRVHostInstance::wakeGui() {
  // Deferred automation goes out before the GUI's timer runs, and also when there is no GUI and
  // the call returns an error.
  automation.deliverDeferred();
  return mGui ? mGui->TimerWakeup() : AAX_ERROR_NULL_OBJECT;
}

AAX_Result KRVHostInstance::saveChunk(AAX_CTypeID id, std::vector<uint8_t>* data) {
  uint32_t size = 0;
  AAX_Result result = mParameters->GetChunkSize(id, &size);
  if (result != AAX_SUCCESS) return result;
  // Raw bytes for the chunk header plus `size` bytes of data, zeroed before the plug-in writes
  // into them.
  std::vector<uint8_t> record(AAX_PlugInChunkAllocation(size), 0);
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  chunk->fSize = int32_t(size);
  chunk->fChunkID = id;
  result = mParameters->GetChunk(id, chunk);
  if (result != AAX_SUCCESS) return result;
  // The plug-in may shrink the chunk but not outgrow the announced size. With 100 announced, a
  // final fSize of 80 yields 80 bytes, while 120 or a negative value is refused before the copy.
  if (chunk->fSize < 0 || uint32_t(chunk->fSize) > size) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  data->assign(chunk->fData, chunk->fData + chunk->fSize);
  return AAX_SUCCESS;
}

AAX_Result KRVHostInstance::restoreChunk(AAX_CTypeID id, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> record(AAX_PlugInChunkAllocation(uint32_t(data.size())), 0);
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  chunk->fSize = int32_t(data.size());
  chunk->fChunkID = id;
  std::snprintf(chunk->fName, sizeof chunk->fName, "%s", krvHostFourCC(id).c_str());
  // An empty vector may have a null data pointer, which memcpy must not be given.
  if (!data.empty()) std::memcpy(chunk->fData, data.data(), data.size());
  // Runs SetChunk with the chunk update source, so parameter changes it causes can be told from
  // ordinary edits.
  return automation.withSource(AAX_eUpdateSource_Chunk, [&] { return mParameters->SetChunk(id, chunk); });
}

AAX_Result KRVHostInstance::saveState(Chunks* chunks) {
  int32_t count = 0;
  AAX_Result result = mParameters->GetNumberOfChunks(&count);
  // Stops at the first error. Chunks saved up to then stay in the list, which is appended to and
  // not cleared: if the second of three fails, one entry has been added.
  for (int32_t i = 0; result == AAX_SUCCESS && i < count; ++i) {
    AAX_CTypeID id = 0;
    result = mParameters->GetChunkIDFromIndex(i, &id);
    std::vector<uint8_t> data;
    if (result == AAX_SUCCESS) result = saveChunk(id, &data);
    if (result == AAX_SUCCESS) chunks->emplace_back(id, std::move(data));
  }
  return result;
}

AAX_Result KRVHostInstance::restoreState(const Chunks& chunks) {
  for (const auto& [id, data] : chunks) {
    const AAX_Result result = restoreChunk(id, data);
    // Chunks restored before the failing one stay applied; there is no rollback.
    if (result != AAX_SUCCESS) return result;
  }
  return AAX_SUCCESS;
}
