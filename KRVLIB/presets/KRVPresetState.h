// Per-instance preset state: selection, A/B setups, undo ring, programs, zoom.
#pragma once

#include <cstdint>

#include "KRVParameterModel.h"
#include "KRVPresetRecord.h"
#include "KRVUndoStep.h"

class KRVMasterController;
struct KRVPresetEntry;

// Head, blob header and every program's chunks, with one program to spare:
// 29801 bytes for P = 16, 24169 for P = 12.
constexpr int32_t krvChunkBufferSize(int32_t stored) { return 8 + 41 + 43 * 168 + 44 * 32 * stored; }

class KRVPresetState {
 public:
  explicit KRVPresetState(KRVMasterController* owner);
  ~KRVPresetState();
  KRVPresetState(const KRVPresetState&) = delete;
  KRVPresetState& operator=(const KRVPresetState&) = delete;

  // Selection (each one undo step).
  void selectPreset(int32_t index);
  void nextPreset();
  // Sends the record's stored values between the batch markers.
  void applyRecord(const KRVPresetRecord* record);

  double getZoom() const;
  void setZoom(double zoom);

  // Undo ring and A/B setups.
  void beginUndoStep();
  void endUndoStep();
  void parameterChanged(int32_t index, double value);
  void undo();
  void redo();
  void copySetup(bool aToB);
  // The active setup differs from the preset as it was loaded.
  bool isActiveModified() const { return activeModified && *activeModified; }

  // Blobs; the caller frees *out with delete[].
  int32_t buildPresetBlob(uint8_t** out, const KRVPresetRecord* record) const;
  int32_t buildStateChunk(uint8_t** out);
  // Restores from a state blob of blobBytes bytes (header first); false when
  // it is refused and nothing changed.
  bool readStateChunk(const uint8_t* blob, uint32_t blobBytes);

  KRVPresetSelection selection;
  uint8_t applying = 0;
  uint8_t undoing = 0;
  KRVUndoStep undoRing[kKRVUndoRingSize];
  int32_t ringOldest = 0;
  int32_t ringNewest = 0;
  int32_t ringCurrent = 0;
  uint32_t lastChangeTick = 0;
  KRVPresetSetup setupA;
  KRVPresetSetup setupB;
  KRVPresetRecord* activeWorking = nullptr;
  KRVPresetRecord* activeLoaded = nullptr;
  uint8_t* activeModified = nullptr;
  uint8_t* chunkBuffer = nullptr;
  int32_t chunkBufferSize = krvChunkBufferSize(kKRVStoredParameterCount);
  KRVPresetRecord* bank = nullptr;  // kKRVFactoryPresetCount programs
  KRVPresetRecord defaultRecord;
  KRVPresetRecord factoryBank[kKRVFactoryPresetCount];
  KRVPresetRecord clipboardRecord;
  int32_t parameterCount = kKRVStoredParameterCount;
  int32_t zoomPercent = 100;
  int32_t stateTag = 0;
  KRVMasterController* owner = nullptr;

 private:
  void loadSelectedIntoActive();
  void openParameterStep(int32_t index, float value);
  bool joinsCurrentStep(uint32_t elapsed) const;
  void applyAsWorking(const KRVPresetRecord& record);
  void takeBankAndGroup(const KRVPresetSelection& target);
  void takeSelection(const KRVPresetSelection& target);
  void undoToNoEntry(const KRVUndoStep& step);
  void updateModified(int32_t index, float value);

  // What a selection step overwrote, put back when the step is taken back.
  int32_t newestBeforeStep = 0;
  int32_t oldestBeforeStep = 0;
  KRVUndoStep overwrittenStep = {};
};

void loadPresetEntry(int32_t bankKind, int32_t group, int32_t index, KRVPresetRecord* record);
bool readPresetEntryValues(const KRVPresetEntry* entry, double* values);

// The number of live preset states in the process.
int32_t krvLivePresetStates();
