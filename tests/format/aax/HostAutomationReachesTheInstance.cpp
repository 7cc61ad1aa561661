/*
 * Follows values from the host into a whole test instance, with automate for untouched playback
 * and edit for a touched change. Either kind reaches the engine only with the next render, while
 * the controller's cache and the undo ring take touched values alone. Values that are not finite
 * are dropped on both roads, and the last tests check each place that could have kept one.
 */
#include <limits>
#include <vector>

#include "KRVParameterTables.h"
#include "KRVPresetState.h"
#include "TestEditionHost.h"

using HostAutomationReachesTheInstance = TestEditionHost;

TEST_F(HostAutomationReachesTheInstance, AHostValueReachesTheEngineOnTheNextRender) {
  auto instance = makeInstance();
  renderSilence(*instance);
  TestEditionEngine& engine = engineOf(*instance);
  // The render above has already brought the engine its starting values; with the log cleared, the
  // single call counted below belongs to the automated value.
  engine.clearLog();
  ASSERT_EQ(instance->automate(gParameterIds[1], 0.8), AAX_SUCCESS);
  EXPECT_EQ(engine.parameterCallCount(1), 0) << "nothing reaches the engine before the render";
  renderSilence(*instance);
  EXPECT_EQ(engine.parameterCallCount(1), 1);
  // The value passes through a float on its way, so the engine gets 0.8f widened, about
  // 0.800000012, which is not equal to 0.8.
  EXPECT_EQ(engine.lastParameter(1), double(0.8f));
}

TEST_F(HostAutomationReachesTheInstance, TheMasterBypassSwitchesTheEngineToItsBypass) {
  auto instance = makeInstance();
  instance->automate("MasterBypassID", 1.0);
  renderSilence(*instance);
  EXPECT_EQ(engineOf(*instance).bypassCount, 1);
  instance->automate("MasterBypassID", 0.0);
  renderSilence(*instance);
  // Nothing was rendered before the bypass went on, so a count of 1 here also shows that the
  // bypassed render was not counted as processing.
  EXPECT_EQ(engineOf(*instance).processCount, 1);
}

TEST_F(HostAutomationReachesTheInstance, OnlyATouchedEditIsRecordedAsAnUndoStep) {
  auto instance = makeInstance();
  KRVPresetState& state = *parametersOf(*instance).controller.presetState;
  const int32_t before = state.ringNewest;

  instance->automate(gParameterIds[1], 0.9);  // automation playing back untouched
  EXPECT_EQ(state.ringNewest, before);
  EXPECT_NE(parametersOf(*instance).controller.values[1], 0.9) << "untouched values stay with the host";

  instance->edit(gParameterIds[1], 0.3);  // the user moves it in the host's own interface
  EXPECT_EQ(state.ringNewest, (before + 1) & kKRVUndoRingMask);
  EXPECT_FLOAT_EQ(state.activeWorking->values[1], 0.3f);
  // The cache keeps the double as it was sent, while the working record above holds a float, hence
  // the exact comparison here and the float one there.
  EXPECT_EQ(parametersOf(*instance).controller.values[1], 0.3);
}

TEST_F(HostAutomationReachesTheInstance, UpdatesFromChunksParametersOrDelayAreNotForwarded) {
  auto instance = makeInstance();
  const AAX_EUpdateSource sources[] = {AAX_eUpdateSource_Parameter, AAX_eUpdateSource_Chunk, AAX_eUpdateSource_Delay};
  for (AAX_EUpdateSource source : sources) {
    // Touching by hand leaves the update source as the only reason for the value to be held back;
    // an untouched value would stay out of the cache whatever its source.
    instance->automation.PostTouchRequest(gParameterIds[2]);
    EXPECT_EQ(instance->parameters()->UpdateParameterNormalizedValue(gParameterIds[2], 1.0, source), AAX_SUCCESS);
    instance->automation.PostReleaseRequest(gParameterIds[2]);
    EXPECT_EQ(instance->value(gParameterIds[2]), 1.0) << "the host parameter changes";
    EXPECT_NE(parametersOf(*instance).controller.values[2], 1.0) << "source " << source;
  }
}

TEST_F(HostAutomationReachesTheInstance, AnUnknownIdentifierAnswersInvalidAndForwardsNothing) {
  auto instance = makeInstance();
  const int before = instance->automation.setRequests;
  EXPECT_EQ(instance->parameters()->UpdateParameterNormalizedValue("99: none", 0.5, AAX_eUpdateSource_Unspecified),
            AAX_ERROR_INVALID_PARAMETER_ID);
  EXPECT_EQ(instance->automation.setRequests, before);
}

TEST_F(HostAutomationReachesTheInstance, AnEditorPushTouchesTheHostOnceAndTheEchoComesBack) {
  auto instance = makeInstance();
  KRV_AAX_ControllerWrapper& w = parametersOf(*instance).controller;
  const int before = instance->automation.setRequests;
  w.setParameterFromEditor(3, 1.4);
  EXPECT_EQ(instance->value(gParameterIds[3]), 1.0) << "limited to 0..1 for the host";
  // The entry is a balance of touches and releases, so 0 means that the push left no touch open.
  EXPECT_EQ(instance->automation.touches[gParameterIds[3]], 0) << "touched and released";
  EXPECT_GE(instance->automation.setRequests, before + 1);
  renderSilence(*instance);
  EXPECT_EQ(engineOf(*instance).lastParameter(3), 1.0);
}

// A glitching automation lane or control surface may send a value that is no
// number. Whether it plays back untouched or comes as a touched edit, the
// parameter keeps its current value everywhere: the host parameter, the
// engine, the preset state's working record, the controller's cache and the
// state that Save and the 'All ' chunk store.
TEST_F(HostAutomationReachesTheInstance, ANonFiniteHostValueKeepsTheCurrentValueEverywhere) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const bool touched : {false, true})
    for (const double bad : {nan, -nan, inf, -inf}) {
      SCOPED_TRACE(testing::Message() << (touched ? "touched " : "untouched ") << bad);
      auto instance = makeInstance();
      TestParameters& p = parametersOf(*instance);
      KRVPresetState& state = *p.controller.presetState;
      const char* id = gParameterIds[1];
      // Gives the parameter a known current value and its undo step before the bad value arrives,
      // so the checks below can tell "kept" from "reset to the default".
      instance->edit(id, 0.3);
      renderSilence(*instance);
      const int32_t steps = state.ringNewest;

      // The update answers success although the value is dropped, so the result code does not tell
      // the host that nothing changed.
      EXPECT_EQ(touched ? instance->edit(id, bad) : instance->automate(id, bad), AAX_SUCCESS);
      renderSilence(*instance);
      EXPECT_EQ(instance->value(id), double(0.3f)) << "the host parameter";
      EXPECT_EQ(engineOf(*instance).lastParameter(1), double(0.3f)) << "the engine";
      EXPECT_EQ(state.activeWorking->values[1], 0.3f) << "the working record";
      EXPECT_EQ(p.controller.values[1], 0.3) << "the controller's cache";
      EXPECT_EQ(state.ringNewest, steps) << "no undo step";

      std::vector<uint8_t> all;
      ASSERT_EQ(instance->saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
      // A fresh instance has never seen the edit, so the 0.3f read from it has to come out of the
      // chunk.
      auto restored = makeInstance();
      ASSERT_EQ(restored->restoreChunk(AAX_FourCC("All "), all), AAX_SUCCESS);
      EXPECT_EQ(restored->value(id), double(0.3f)) << "the stored state";
    }
}

TEST_F(HostAutomationReachesTheInstance, ANonFiniteMasterBypassKeepsTheBypassAsItIs) {
  auto instance = makeInstance();
  instance->automate("MasterBypassID", 1.0);
  // Sent while the bypass is on because comparisons such as value >= 0.5 are false for NaN: a
  // plain threshold would switch the bypass off, and starting from off would not show it.
  instance->automate("MasterBypassID", std::numeric_limits<double>::quiet_NaN());
  renderSilence(*instance);
  EXPECT_EQ(instance->value("MasterBypassID"), 1.0);
  EXPECT_EQ(engineOf(*instance).bypassCount, 1);
}
