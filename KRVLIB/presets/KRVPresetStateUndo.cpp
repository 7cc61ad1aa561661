// The preset state's undo ring and A/B setups.
#include <cmath>
#include <cstring>

#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "KRVTickCounter.h"

namespace {

constexpr uint32_t kJoinMilliseconds = 50;

int32_t forward(int32_t position) { return (position + 1) & kKRVUndoRingMask; }
int32_t back(int32_t position) { return (position - 1) & kKRVUndoRingMask; }

bool valuesDiffer(const KRVPresetRecord& a, const KRVPresetRecord& b) {
  return std::memcmp(a.values, b.values, sizeof a.values) != 0;
}

int32_t tenThousandths(double value) { return int32_t(std::trunc(value * 10000.0 + 0.5)); }

}  // namespace

// A new step always opens right after the current one, so steps undone before
// it (the redo tail) are dropped rather than left in front of it.
void KRVPresetState::beginUndoStep() {
  if (undoing) return;
  newestBeforeStep = ringNewest;
  oldestBeforeStep = ringOldest;
  overwrittenStep = undoRing[forward(ringCurrent)];
  ringNewest = ringCurrent = forward(ringCurrent);
  KRVUndoStep& step = undoRing[ringNewest];
  step.selectionStep = 1;
  step.beforeSelection = selection;
  step.before = *activeWorking;
  step.afterSelection = {-1, -1, -1};
  step.beforeLoaded = *activeLoaded;
  step.beforeModified = *activeModified;
  if (ringNewest == ringOldest) ringOldest = forward(ringOldest);
}

void KRVPresetState::endUndoStep() {
  if (undoing) return;
  KRVUndoStep& step = undoRing[ringNewest];
  step.afterSelection = selection;
  if (!(step.afterSelection == step.beforeSelection)) return;
  // Nothing changed: the step goes and what it replaced, a redo tail and a
  // step the opening dropped from a full ring included, comes back.
  step = overwrittenStep;
  ringCurrent = back(ringNewest);
  ringNewest = newestBeforeStep;
  ringOldest = oldestBeforeStep;
}

void KRVPresetState::openParameterStep(int32_t index, float value) {
  ringNewest = ringCurrent = forward(ringCurrent);
  KRVUndoStep& step = undoRing[ringNewest];
  step.selectionStep = 0;
  step.beforeSelection = step.afterSelection = selection;
  step.before = step.after = *activeWorking;
  step.after.values[index] = value;
  if (ringNewest == ringOldest) ringOldest = forward(ringOldest);
}

// A change joins only a parameter step that is still the newest one; after an
// undo, or right after a selection, it opens a step of its own.
bool KRVPresetState::joinsCurrentStep(uint32_t elapsed) const {
  return elapsed <= kJoinMilliseconds && ringCurrent == ringNewest && ringCurrent != ringOldest &&
         !undoRing[ringCurrent].selectionStep;
}

void KRVPresetState::updateModified(int32_t index, float value) {
  *activeModified = value != activeLoaded->values[index] || valuesDiffer(*activeWorking, *activeLoaded);
}

void KRVPresetState::parameterChanged(int32_t index, double value) {
  if (index < 0 || index >= kKRVStoredParameterCount || std::isnan(value)) return;
  const float v = float(value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value);
  const float current = activeWorking->values[index];
  if (!applying && !undoing && tenThousandths(current) != tenThousandths(v)) {
    const uint32_t now = krvTickCount();
    const uint32_t elapsed = now - lastChangeTick;
    lastChangeTick = now;
    if (joinsCurrentStep(elapsed)) {
      undoRing[ringCurrent].after.values[index] = v;
    } else {
      openParameterStep(index, v);
    }
  }
  if (applying) return;
  activeWorking->values[index] = v;
  updateModified(index, v);
}

// What undo and redo send is also what the working record holds afterwards,
// so Save, Copy and the state chunk see the values the instance has.
void KRVPresetState::applyAsWorking(const KRVPresetRecord& record) {
  const KRVPresetRecord sent = record;
  applyRecord(&sent);
  *activeWorking = sent;
  *activeModified = valuesDiffer(*activeWorking, *activeLoaded);
}

void KRVPresetState::takeBankAndGroup(const KRVPresetSelection& target) {
  if (selection.bankKind != target.bankKind) {
    selection.bankKind = target.bankKind;
    if (target.bankKind == kKRVUserBank) scanUserPresets();
  }
  selection.group = target.group;
}

void KRVPresetState::takeSelection(const KRVPresetSelection& target) {
  takeBankAndGroup(target);
  selectPreset(target.index);
}

// Back to a sound that came from no entry (a state restore, a paste): there
// is nothing to load, so the setup gets back what it held, loaded record and
// modified flag included.
void KRVPresetState::undoToNoEntry(const KRVUndoStep& step) {
  takeBankAndGroup(step.beforeSelection);
  selection.index = step.beforeSelection.index;
  applyRecord(&step.before);
  *activeWorking = step.before;
  *activeLoaded = step.beforeLoaded;
  *activeModified = step.beforeModified;
}

void KRVPresetState::undo() {
  if (ringCurrent == ringOldest) return;
  undoing = 1;
  const KRVUndoStep step = undoRing[ringCurrent];
  if (step.selectionStep && step.beforeSelection.index < 0) {
    undoToNoEntry(step);
  } else {
    if (step.selectionStep) takeSelection(step.beforeSelection);
    applyAsWorking(step.before);
  }
  ringCurrent = back(ringCurrent);
  undoing = 0;
}

void KRVPresetState::redo() {
  if (ringCurrent == ringNewest) return;
  undoing = 1;
  ringCurrent = forward(ringCurrent);
  const KRVUndoStep step = undoRing[ringCurrent];
  if (step.selectionStep) {
    takeSelection(step.afterSelection);
  } else {
    applyAsWorking(step.after);
  }
  undoing = 0;
}

void KRVPresetState::copySetup(bool aToB) {
  if (aToB) {
    setupB = setupA;
  } else {
    setupA = setupB;
  }
}
