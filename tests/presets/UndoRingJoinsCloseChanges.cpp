/*
 * Drives the undo ring through user changes, selections, undo and redo, and reads the outcome from
 * the working record and from the values sent to the owner. The tests set the clock themselves,
 * because changes close in time join into one step. The ring is bounded, and a new step after an
 * undo drops the steps that could still be redone. Undo has to bring back the record, the
 * selection and the modified flag together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "ControllerStateFixture.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "RecordingMasterController.h"
#include "TestEditionController.h"

namespace {

class UndoRing : public ControllerStateFixture<TestEditionController> {
 protected:
  // A user change as the controller wrapper delivers it.
  void change(int32_t slot, double value, uint32_t afterMs) {
    clock += afterMs;
    owner.setParameter(slot, value);
  }
  double sent(int32_t slot) const { return owner.lastStoredValues()[size_t(slot)]; }
  // Counts by undoing until an undo sends nothing to the owner. This uses the steps up: afterwards
  // the state stands at the oldest point it can reach.
  size_t undoableSteps() {
    size_t steps = 0;
    for (;;) {
      const size_t before = owner.calls.size();
      state->undo();
      if (owner.calls.size() == before) return steps;
      ++steps;
    }
  }
};

}  // namespace

TEST_F(UndoRing, ChangesUpTo50MsApartJoinOneStep) {
  struct Case {
    uint32_t gap;
    double afterOneUndo;
  };
  // A gap of 50 ms still joins both changes, so one undo goes back to 0.1. At 51 ms they are two
  // steps and one undo stops at 0.3.
  for (const Case c : {Case{30, 0.1f}, Case{50, 0.1f}, Case{51, 0.3f}}) {
    SCOPED_TRACE(c.gap);
    state->selectPreset(0);
    // Equal indices empty the ring, so steps from the previous case are neither counted nor
    // joined.
    state->ringOldest = state->ringNewest = state->ringCurrent = 0;
    change(0, 0.3, 200);
    change(0, 0.4, c.gap);
    state->undo();
    EXPECT_FLOAT_EQ(float(sent(0)), float(c.afterOneUndo));
    EXPECT_FLOAT_EQ(state->activeWorking->values[0], float(c.afterOneUndo));
  }
}

TEST_F(UndoRing, TheTickCountMayWrap) {
  struct Case {
    uint32_t first, second;
    size_t steps;
  };
  // The gap is an unsigned difference and survives the wrap: 0x10 - 0xFFFFFFE0 is 0x30, 48 ms and
  // one step; 0x23 - 0xFFFFFFF0 is 0x33, 51 ms and two steps.
  for (const Case c : {Case{0xFFFFFFE0u, 0x00000010u, 1}, Case{0xFFFFFFF0u, 0x00000023u, 2}}) {
    SCOPED_TRACE(c.second);
    state->ringOldest = state->ringNewest = state->ringCurrent = 0;
    clock = c.first;
    owner.setParameter(1, 0.6);
    clock = c.second;
    owner.setParameter(1, 0.7);
    EXPECT_EQ(undoableSteps(), c.steps);
  }
}

TEST_F(UndoRing, ThirtyTwoStepsLeaveThirtyOneUndos) {
  for (int k = 1; k <= 32; ++k) change(2, k / 100.0, 100);
  // The 32nd step pushes out the oldest, so undoing ends at 0.01, the value after the first
  // change, rather than at the preset's 0.12.
  EXPECT_EQ(undoableSteps(), 31u);
  EXPECT_FLOAT_EQ(state->activeWorking->values[2], 0.01f) << "the first step's own change stays";
}

TEST_F(UndoRing, UndoAndRedoKeepTheWorkingRecordAndFlagInLine) {
  change(0, 0.9, 100);
  EXPECT_EQ(*state->activeModified, 1);
  state->undo();
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.1f);
  EXPECT_EQ(*state->activeModified, 0);
  state->redo();
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.9f);
  EXPECT_EQ(*state->activeModified, 1);
  EXPECT_DOUBLE_EQ(sent(0), double(0.9f));
}

TEST_F(UndoRing, UndoUndoSelectUndoReturnsToWhereTheUserWas) {
  change(0, 0.2, 100);
  change(0, 0.3, 100);
  change(0, 0.4, 100);
  state->undo();
  state->undo();
  ASSERT_FLOAT_EQ(state->activeWorking->values[0], 0.2f);
  // This new step starts from 0.2 and replaces the two undone ones, 0.3 and 0.4.
  state->selectPreset(1);
  ASSERT_STREQ(state->activeWorking->name, "Test 1");

  state->undo();
  EXPECT_EQ(state->selection.index, 0);
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.2f);
  EXPECT_DOUBLE_EQ(sent(0), double(0.2f));
  state->undo();
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.1f);
  EXPECT_EQ(undoableSteps(), 0u);

  // From 0.1 the two redos go to 0.2 and then to the selection of entry 1.
  state->redo();
  state->redo();
  EXPECT_STREQ(state->activeWorking->name, "Test 1");
  const size_t before = owner.calls.size();
  state->redo();
  EXPECT_EQ(owner.calls.size(), before) << "the undone changes were dropped by the selection";
}

TEST_F(UndoRing, ReselectingAfterAnUndoKeepsTheRedoTail) {
  change(0, 0.2, 100);
  change(0, 0.3, 100);
  state->undo();
  // Selecting the current entry adds no step, so what was undone stays available and the redo
  // still reaches 0.3.
  state->selectPreset(0);
  state->redo();
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.3f);
  EXPECT_EQ(undoableSteps(), 2u);
}

TEST_F(UndoRing, ChangeBelowTheResolutionIsStoredButNotRecorded) {
  // A move of 0.00004 is too small for a step, but the record keeps the value that arrived.
  change(3, 0.13 + 0.00004, 100);
  EXPECT_FLOAT_EQ(state->activeWorking->values[3], float(0.13 + 0.00004));
  EXPECT_EQ(undoableSteps(), 0u);
}

TEST_F(UndoRing, SelectingTheSelectedEntryRecordsNoStep) {
  state->selectPreset(0);
  EXPECT_EQ(undoableSteps(), 0u);
}

TEST_F(UndoRing, UndoOfASelectionBringsBackEarlierModifications) {
  change(1, 0.77, 100);
  state->selectPreset(2);
  // Reloading entry 0 alone would lose the edit made before the selection; it has to come back
  // together with its flag.
  state->undo();
  EXPECT_EQ(state->selection.index, 0);
  EXPECT_STREQ(state->activeWorking->name, "Test 0");
  EXPECT_FLOAT_EQ(state->activeWorking->values[1], 0.77f);
  EXPECT_EQ(*state->activeModified, 1);
  EXPECT_DOUBLE_EQ(sent(1), double(0.77f));
}

TEST_F(UndoRing, ChangeRightAfterASelectionIsAStepOfItsOwn) {
  state->selectPreset(2);
  // Ten milliseconds would join two changes, but the selection stays a step of its own: one undo
  // gives entry 2's 0.34 and keeps entry 2 selected.
  change(4, 0.99, 10);
  state->undo();
  EXPECT_EQ(state->selection.index, 2);
  EXPECT_FLOAT_EQ(state->activeWorking->values[4], 0.3f + 0.04f);
}

TEST_F(UndoRing, ChangesDuringAnApplicationAreNotRecorded) {
  KRVPresetRecord record = state->factoryBank[2];
  // An application sends values without being a user edit; if it were recorded, applying a preset
  // would fill the ring.
  state->applyRecord(&record);
  EXPECT_EQ(undoableSteps(), 0u);
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.1f) << "an application leaves the setup alone";
}

TEST_F(UndoRing, NextOnTheLastEntryStaysAndReloads) {
  const int32_t last = getGroupSize(0, 0) - 1;
  state->selectPreset(last);
  change(0, 0.66, 100);
  ASSERT_EQ(*state->activeModified, 1);
  const size_t before = owner.calls.size();
  state->nextPreset();
  EXPECT_EQ(state->selection.index, last);
  EXPECT_EQ(*state->activeModified, 0);
  EXPECT_GT(owner.calls.size(), before) << "loaded and applied again";
  state->undo();
  // Had the undo taken back the reload instead, slot 0 would return to 0.66.
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.5f) << "the undo skips the empty next step";
  EXPECT_EQ(state->selection.index, last);
}

TEST_F(UndoRing, HookIgnoresSlotsOutsideTheRecordAndLimitsValues) {
  const KRVPresetRecord before = *state->activeWorking;
  // The stored count is the first index without storage, and the two extremes catch index
  // arithmetic that would overflow.
  for (const int32_t index : {-1, kKRVStoredParameterCount, kKRVParameterCount, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(index);
    clock += 100;
    state->parameterChanged(index, 0.9);
  }
  clock += 100;
  state->parameterChanged(1, std::nan(""));
  EXPECT_EQ(std::memcmp(state->activeWorking, &before, sizeof before), 0);
  EXPECT_EQ(*state->activeModified, 0);
  EXPECT_EQ(undoableSteps(), 0u);

  const struct {
    double given;
    float kept;
  } limits[] = {{1.7, 1.0f}, {-0.3, 0.0f}};
  for (const auto& c : limits) {
    SCOPED_TRACE(c.given);
    clock += 100;
    state->parameterChanged(3, c.given);
    EXPECT_EQ(state->activeWorking->values[3], c.kept);
    // Undo and redo make the ring send its value, so this checks what the step holds, not what the
    // record holds.
    state->undo();
    state->redo();
    EXPECT_DOUBLE_EQ(sent(3), double(c.kept)) << "the step records the limited value";
  }
}

// After a state restore or a paste the sound comes from no entry (index -1).
// Undoing a selection made then brings that sound back as it was: its loaded
// record and its modified mark, not a failed reload of "entry -1".
TEST_F(UndoRing, UndoBackToNoEntryKeepsTheLoadedRecordAndTheMark) {
  struct Case {
    const char* cameFrom;
    bool changedAfter;
  };
  for (const Case c : {Case{"restore", false}, Case{"restore", true}, Case{"paste", false}, Case{"paste", true}}) {
    SCOPED_TRACE(std::string(c.cameFrom) + (c.changedAfter ? " then a change" : ""));
    state->selectPreset(1);
    change(2, 0.61, 100);
    if (std::string(c.cameFrom) == "restore") {
      uint8_t* blob = nullptr;
      // buildStateChunk allocates the blob, which the caller releases with delete[]. Reading it
      // back leaves the setup without a selected entry.
      const int32_t size = state->buildStateChunk(&blob);
      ASSERT_TRUE(state->readStateChunk(blob, uint32_t(size)));
      delete[] blob;
    } else {
      // As the bar's paste leaves the setup.
      state->clipboardRecord = *state->activeWorking;
      setPresetRecordName(&state->clipboardRecord, "clipboard 10:00:00");
      *state->activeWorking = *state->activeLoaded = state->clipboardRecord;
      *state->activeModified = 0;
      state->applyRecord(state->activeWorking);
      state->selection.index = -1;
    }
    if (c.changedAfter) change(3, 0.93, 100);
    // Copied before the selection, because the active pointers refer to the very records that the
    // selection overwrites.
    const KRVPresetRecord working = *state->activeWorking, loaded = *state->activeLoaded;
    const uint8_t modified = *state->activeModified;

    state->selectPreset(2);
    state->undo();
    EXPECT_EQ(state->selection.index, -1);
    EXPECT_EQ(std::memcmp(state->activeWorking, &working, sizeof working), 0);
    EXPECT_EQ(std::memcmp(state->activeLoaded, &loaded, sizeof loaded), 0) << state->activeLoaded->name;
    EXPECT_EQ(*state->activeModified, modified);
    EXPECT_DOUBLE_EQ(sent(2), double(0.61f)) << "the sound is sent again";
    if (c.changedAfter) {
      EXPECT_DOUBLE_EQ(sent(3), double(0.93f));
    }
    state->redo();
    EXPECT_EQ(state->selection.index, 2);
    EXPECT_STREQ(state->activeWorking->name, "Test 2");
  }
}

TEST_F(UndoRing, ReselectingWithAFullRingLosesNoStep) {
  for (int k = 1; k <= 40; ++k) change(2, k / 100.0, 100);
  state->selectPreset(state->selection.index);
  EXPECT_EQ(undoableSteps(), 31u) << "the reselect takes back the oldest step it dropped";
}
