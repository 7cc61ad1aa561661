/*
 * Keeps one instance's selection, A/B setups and program bank, and sends preset values to the
 * owning controller. The active pointers lead into setupA; a selection change loads through them
 * inside an undo step, and applyRecord then passes the values on. While applying is set,
 * parameterChanged records nothing, so values echoed by the owner open no undo steps. The preset
 * database is shared: a new state initialises it if it is not ready, and the last state destroyed
 * frees it.
 */
#include "KRVPresetState.h"

#include <cstring>

#include "KRVGlobalSetting.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVMasterController.h"
#include "KRVPresetDatabase.h"
#include "KRVProductHooks.h"
#include "KRVZoomRule.h"

namespace {
int32_t gLivePresetStates = 0;
}  // namespace

int32_t krvLivePresetStates() { return gLivePresetStates; }

KRVPresetState::KRVPresetState(KRVMasterController* owner) : owner(owner) {
  std::memset(undoRing, 0, sizeof undoRing);
  zoomPercent = gDefaultZoomPercent;
  selection = {0, 0, 0};
  if (!gPresetDatabaseReady) initPresetDatabase();
  ++gLivePresetStates;
  chunkBuffer = new uint8_t[size_t(chunkBufferSize)]();

  std::memset(&setupA, 0, sizeof setupA);
  // A failed load leaves these values in place, and a successful one still leaves them in slots
  // that are not stored parameters.
  for (float& value : setupA.working.values) value = 0.5f;
  loadPresetEntry(selection.bankKind, selection.group, selection.index, &setupA.working);
  setupA.loaded = setupA.working;
  setupA.modified = 0;
  setupB = setupA;
  activeWorking = &setupA.working;
  activeLoaded = &setupA.loaded;
  activeModified = &setupA.modified;

  bank = new KRVPresetRecord[kKRVFactoryPresetCount]();
  loadFactoryBank(this);
  // readStateChunk starts a program from this record when it meets the program's name chunk.
  defaultRecord = bank[0];
}

KRVPresetState::~KRVPresetState() {
  writeGlobalSetting(kKRVHintsSettingNumber, double(gHintsSetting));
  // Saves the shared default, which another instance's setZoom may have changed since, not this
  // instance's own zoomPercent.
  writeGlobalSetting(kKRVZoomSettingNumber, krvZoomSettingValue(gDefaultZoomPercent));
  delete[] chunkBuffer;
  delete[] bank;
  if (--gLivePresetStates == 0) freePresetDatabase();
}

void KRVPresetState::loadSelectedIntoActive() {
  loadPresetEntry(selection.bankKind, selection.group, selection.index, activeWorking);
  *activeLoaded = *activeWorking;
  *activeModified = 0;
  applyRecord(activeWorking);
}

void KRVPresetState::selectPreset(int32_t index) {
  beginUndoStep();
  selection.index = index;
  loadSelectedIntoActive();
  endUndoStep();
}

void KRVPresetState::nextPreset() {
  beginUndoStep();
  const int32_t n = getGroupSize(selection.bankKind, selection.group);
  // With 10 presets, index 9 stays 9 and endUndoStep drops the unchanged step; -1, left by a state
  // restore, moves to 0. An empty group gives -1.
  selection.index = selection.index >= n - 1 ? n - 1 : selection.index + 1;
  loadSelectedIntoActive();
  endUndoStep();
}

void KRVPresetState::applyRecord(const KRVPresetRecord* record) {
  if (!owner || !record) return;
  // Copied first: the record may be one the owner's echoes write into.
  const KRVPresetRecord sent = *record;
  applying = 1;
  owner->setParameter(kTagBatchBegin, 1.0);
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i)
    if (getParameterKind(i) & kKRVKindStored) owner->setParameter(i, double(sent.values[i]));
  owner->setParameter(kTagBatchEnd, 1.0);
  applying = 0;
}

double KRVPresetState::getZoom() const {
  double zoom = zoomPercent * 0.01;
  clampZoom(&zoom);
  return zoom;
}

void KRVPresetState::setZoom(double zoom) {
  clampZoom(&zoom);
  // The added half rounds to the nearest percent: 1.15 * 100.0 falls just below 115 in binary and
  // would otherwise be cut to 114.
  zoomPercent = int32_t(zoom * 100.0 + 0.5);
  gDefaultZoomPercent = zoomPercent;
  writeGlobalSetting(kKRVZoomSettingNumber, krvZoomSettingValue(zoomPercent));
}
