// One entry of the preset state's undo ring.
#pragma once

#include <cstdint>

#include "KRVPresetRecord.h"

constexpr int32_t kKRVUndoRingSize = 32;
constexpr int32_t kKRVUndoRingMask = kKRVUndoRingSize - 1;

struct KRVUndoStep {
  KRVPresetRecord after;   // parameter step: the working record with its changes
  KRVPresetRecord before;  // the active working record when the step opened
  uint8_t selectionStep;   // 1 opened by a selection change, 0 by a parameter change
  KRVPresetSelection beforeSelection;
  KRVPresetSelection afterSelection;  // all -1 while the step is open
  // A selection step: the active loaded record and modified flag when it
  // opened, for an undo back to no entry, which has nothing to reload.
  KRVPresetRecord beforeLoaded;
  uint8_t beforeModified;
};
