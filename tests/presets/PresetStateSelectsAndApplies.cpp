/*
 * Checks how a preset state loads, applies, edits and copies records, how it limits the zoom and
 * how it shares the preset database. Edits enter through owner.setParameter and land in the setup
 * that the three active pointers name. Loads and applications leave as calls recorded by the
 * owner, which the tests read back. The database is shared between states and lasts as long as one
 * of them lives.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ControllerStateFixture.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "RecordingMasterController.h"
#include "TestEditionController.h"
#include "TestEditionHooks.h"

namespace {

class PresetState : public ControllerStateFixture<TestEditionController> {
 protected:
  void TearDown() override {
    ControllerStateFixture::TearDown();
    // setZoom also writes this global, which outlives the state, so the next test would otherwise
    // start from the last zoom.
    gDefaultZoomPercent = 100;
  }
  // The three pointers must move together: an edit goes to the working record, is compared with
  // the loaded one and sets the flag, so a mix would mark the wrong setup.
  void useSetupB() {
    state->activeWorking = &state->setupB.working;
    state->activeLoaded = &state->setupB.loaded;
    state->activeModified = &state->setupB.modified;
  }
};

}  // namespace

TEST_F(PresetState, NewInstanceStartsWithFactoryPreset0InBothSetups) {
  for (const KRVPresetSetup* setup : {&state->setupA, &state->setupB}) {
    EXPECT_STREQ(setup->working.name, "Test 0");
    EXPECT_FLOAT_EQ(setup->working.values[4], 0.14f);
    EXPECT_EQ(std::memcmp(&setup->working, &setup->loaded, sizeof setup->loaded), 0);
    EXPECT_EQ(setup->modified, 0);
  }
  EXPECT_EQ(state->activeWorking, &state->setupA.working);
  EXPECT_STREQ(state->defaultRecord.name, "Test 0");
  EXPECT_STREQ(state->clipboardRecord.name, "Test 0");
  EXPECT_STREQ(state->bank[42].name, "Init");
  EXPECT_EQ(state->chunkBufferSize, krvChunkBufferSize(5));
  EXPECT_TRUE(owner.calls.empty()) << "construction applies nothing";
}

TEST_F(PresetState, ApplicationSendsStoredSlotsBetweenTheBatchMarkers) {
  state->applyRecord(&state->factoryBank[1]);
  // Two markers plus five stored slots make 7 calls.
  ASSERT_EQ(owner.calls.size(), 7u) << "slot 5 is a host slot without storage";
  EXPECT_EQ(owner.calls.front().index, kTagBatchBegin);
  EXPECT_EQ(owner.calls.back().index, kTagBatchEnd);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(owner.calls[size_t(i) + 1].index, i);
    // Records hold floats, so the expected value is narrowed first: 0.21 as a double differs from
    // 0.21 rounded to float.
    EXPECT_DOUBLE_EQ(owner.calls[size_t(i) + 1].value, double(float(0.2 + 0.01 * i)));
  }
}

TEST_F(PresetState, NextWalksTheGroupAndSelectLoadsTheEntry) {
  state->nextPreset();
  EXPECT_EQ(state->selection.index, 1);
  EXPECT_STREQ(state->activeWorking->name, "Test 1");
  state->selection.group = 1;  // category "First": presets 0 and 2
  // The index counts within the group, so entry 1 of this group is preset 2, not preset 1.
  state->selectPreset(1);
  EXPECT_STREQ(state->activeWorking->name, "Test 2");
  state->nextPreset();
  EXPECT_EQ(state->selection.index, 1) << "the last entry stays";
}

TEST_F(PresetState, MissingEntryNamesTheRecordAnErrorAndKeepsItsValues) {
  state->selection.group = 100;
  state->selectPreset(0);
  EXPECT_STREQ(state->activeWorking->name, "error loading preset");
  EXPECT_FLOAT_EQ(state->activeWorking->values[0], 0.1f);
  state->selection.group = 0;
  // Group 0 holds 43 entries, so both indices miss, one on each side.
  for (const int32_t index : {-1, 512}) {
    state->selectPreset(index);
    EXPECT_STREQ(state->activeWorking->name, "error loading preset");
  }
}

TEST_F(PresetState, ChangesEditOnlyTheActiveSetup) {
  useSetupB();
  owner.setParameter(2, 0.8);
  EXPECT_FLOAT_EQ(state->setupB.working.values[2], 0.8f);
  EXPECT_EQ(state->setupB.modified, 1);
  EXPECT_FLOAT_EQ(state->setupA.working.values[2], 0.12f);
  EXPECT_EQ(state->setupA.modified, 0);
  owner.setParameter(2, 0.12);
  EXPECT_EQ(state->setupB.modified, 0) << "back to the loaded value";
}

TEST_F(PresetState, CopySetupCopiesOneWayAndKeepsTheActiveSetup) {
  owner.setParameter(0, 0.6);
  // True copies A to B, flag included; false further down copies B to A. Neither moves the active
  // pointers.
  state->copySetup(true);
  EXPECT_FLOAT_EQ(state->setupB.working.values[0], 0.6f);
  EXPECT_EQ(state->setupB.modified, 1);
  EXPECT_EQ(state->activeWorking, &state->setupA.working);
  useSetupB();
  owner.setParameter(1, 0.3);
  state->copySetup(false);
  EXPECT_FLOAT_EQ(state->setupA.working.values[1], 0.3f);
  EXPECT_EQ(state->activeWorking, &state->setupB.working);
}

TEST_F(PresetState, ZoomFollowsTheZoomRule) {
  struct Case {
    double zoom;
    int32_t percent;
  };
  // 0.5 is raised to the lower limit of 70 percent and 5.0 is cut to 400, but 0.005 falls back to
  // 100 instead of the lower limit.
  for (const Case c : {Case{0.005, 100}, Case{5.0, 400}, Case{1.234, 123}, Case{0.5, 70}, Case{0.7, 70}}) {
    SCOPED_TRACE(c.zoom);
    state->setZoom(c.zoom);
    EXPECT_EQ(state->zoomPercent, c.percent);
    EXPECT_EQ(gDefaultZoomPercent, c.percent);
  }
  // Written past setZoom to show that reading applies the lower limit too, while a stored 0 reads
  // as 100 percent.
  state->zoomPercent = 50;
  EXPECT_DOUBLE_EQ(state->getZoom(), 0.7);
  state->zoomPercent = 0;
  EXPECT_DOUBLE_EQ(state->getZoom(), 1.0);
}

TEST_F(PresetState, TheLastStateFreesTheDatabaseAndAFirstOneBuildsItAgain) {
  {
    RecordingMasterController second;
    KRVPresetState other(&second);
    EXPECT_EQ(krvLivePresetStates(), 2);
  }
  // The end of the inner state must not free the database while the fixture's state still uses it.
  EXPECT_TRUE(gPresetDatabaseReady);
  delete state;
  state = nullptr;
  EXPECT_FALSE(gPresetDatabaseReady);
  EXPECT_EQ(gCategoryBank, nullptr);
  state = new KRVPresetState(&owner);
  EXPECT_EQ(getGroupSize(kKRVCategoryBank, 0), 43);
}

TEST_F(PresetState, NextInAnEmptyOrMissingGroupSelectsNoEntry) {
  const struct { int32_t bankKind, group; } groups[] = {{kKRVUserBank, 0}, {kKRVCategoryBank, 50}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.group);
    ASSERT_EQ(getGroupSize(g.bankKind, g.group), 0);
    state->selection = {g.bankKind, g.group, 0};
    const KRVPresetRecord before = *state->activeWorking;
    owner.calls.clear();
    state->nextPreset();
    // An empty group has no last entry: its size gives 0 - 1 = -1, which matches nothing, so the
    // load fails while the values stay.
    EXPECT_EQ(state->selection.index, -1);
    EXPECT_STREQ(state->activeWorking->name, "error loading preset");
    EXPECT_EQ(std::memcmp(state->activeWorking->values, before.values, sizeof before.values), 0);
    ASSERT_FALSE(owner.calls.empty());
    EXPECT_EQ(owner.calls.front().index, kTagBatchBegin) << "the kept values are still applied";
    EXPECT_DOUBLE_EQ(owner.lastStoredValues()[0], double(before.values[0]));
  }
}
