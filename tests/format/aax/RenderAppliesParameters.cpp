/*
 * Checks how one render call turns ports and queued exchange slots into engine calls. Host slots
 * are compared with the value last sent and forwarded when they differ, while the slots above them
 * act as one-place queues that the render empties. Sample rate, bypass and latency go through the
 * same context. The first render delivers all published host values, so tests interested in later
 * changes render once and clear the log before they act.
 */
#include <cmath>

#include "RenderContextFixture.h"
#include "TestEditionHooks.h"

using RenderAppliesParameters = RenderContextFixture;

TEST_F(RenderAppliesParameters, FirstBlockDeliversRateAndEveryPublishedSlotButNoQueuedOne) {
  for (int i = 0; i < kKRVHostParameterCount; ++i) ports[i] = 0.1f * float(i);
  renderStereoOnce();
  EXPECT_EQ(engine->sampleRateCalls, 1);
  EXPECT_EQ(engine->sampleRate, 48000.0);
  for (int i = 0; i < kKRVHostParameterCount; ++i) {
    // Only host slots whose flag is 1 are published. The others must stay silent even in the first
    // block, whatever their port contains.
    const int expected = gHostParameterFlags[i] == 1 ? 1 : 0;
    EXPECT_EQ(engine->parameterCallCount(i), expected) << "slot " << i;
    if (expected) {
      EXPECT_EQ(engine->lastParameter(i), double(0.1f * float(i)));
    }
  }
  for (int i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) EXPECT_EQ(engine->parameterCallCount(i), 0);
}

TEST_F(RenderAppliesParameters, AHostValueReachesTheEngineOnlyWhenItChanges) {
  renderStereoOnce();
  engine->clearLog();
  renderStereoOnce();
  EXPECT_EQ(engine->callCount, 0) << "unchanged ports must not be resent";
  ports[1] = 0.75f;
  renderStereoOnce();
  renderStereoOnce();
  EXPECT_EQ(engine->parameterCallCount(1), 1);
  EXPECT_EQ(engine->lastParameter(1), 0.75);
  // The rate stays at 48000 through all four renders, so the delivery from the first one remains
  // the only one.
  EXPECT_EQ(engine->sampleRateCalls, 1);
}

// NaN compares unequal to everything, itself included, so a comparison with the last value reports
// a change in each of the two renders.
TEST_F(RenderAppliesParameters, ANaNPortOrRateCountsAsChangedEveryBlock) {
  ports[0] = std::nanf("");
  rate = std::nanf("");
  renderStereoOnce();
  renderStereoOnce();
  EXPECT_EQ(engine->parameterCallCount(0), 2);
  EXPECT_EQ(engine->sampleRateCalls, 2);
}

TEST_F(RenderAppliesParameters, QueuedValuesAreAppliedOnceAndTaken) {
  struct Case {
    float queued;
    bool applied;
  };
  // Zero is a real value, so the test for a queued entry is "not negative" rather than "nonzero".
  // NaN fails that test as well and is not applied.
  const Case cases[] = {{0.0f, true}, {0.25f, true}, {-0.5f, false}, {-1.0f, false}, {std::nanf(""), false}};
  const int32_t slot = kKRVHostParameterCount + 2;
  for (const Case& c : cases) {
    engine->clearLog();
    exchange.slots[slot] = c.queued;
    renderStereoOnce();
    // The second render shows that an applied value was taken: with 0.25 queued the first pass
    // sends it and leaves -1 in the cell, and the second finds nothing to send.
    renderStereoOnce();
    EXPECT_EQ(engine->parameterCallCount(slot), c.applied ? 1 : 0) << "queued " << c.queued;
    if (c.applied) {
      EXPECT_EQ(engine->lastParameter(slot), double(c.queued));
      EXPECT_EQ(exchange.slots[slot], -1.0f);
    } else if (!std::isnan(c.queued)) {
      EXPECT_EQ(exchange.slots[slot], c.queued) << "a negative entry stays as it is";
    }
  }
}

TEST_F(RenderAppliesParameters, BypassRunsTheBypassPathAndLatencyIsPublished) {
  engine->latency = 17;
  bypass = 1;
  renderStereoOnce();
  EXPECT_EQ(engine->bypassCount, 1);
  EXPECT_EQ(engine->processCount, 0);
  EXPECT_EQ(latency, 17);
  bypass = 0;
  renderStereoOnce();
  EXPECT_EQ(engine->processCount, 1);
}

TEST_F(RenderAppliesParameters, AnUnpublishedHostSlotIsNeverForwarded) {
  // The hook table is shared by all tests, hence the copy that is put back at the end. Its kinds
  // take effect through krvBuildParameterTables, which therefore has to run after the change and
  // again after the restore.
  TestEditionHookTable saved = testEditionHooks();
  testEditionHooks().kinds[5] = 0;
  krvBuildParameterTables();
  ports[5] = 0.3f;
  renderStereoOnce();
  ports[5] = 0.6f;
  renderStereoOnce();
  EXPECT_EQ(engine->parameterCallCount(5), 0);
  EXPECT_EQ(exchange.slots[5], kKRVSlotInitial) << "its cell is left alone";
  // Slot 4, still published, arrived once in the first block, so the silence of slot 5 is not a
  // render that forwards nothing.
  EXPECT_EQ(engine->parameterCallCount(4), 1);
  testEditionHooks() = saved;
  krvBuildParameterTables();
}

// Changes one slot at a time and demands exactly one call, so a slot that is skipped, sent twice
// or reported under a neighbour's index is caught.
TEST_F(RenderAppliesParameters, EverySlotAloneReachesTheEngine) {
  renderStereoOnce();
  for (int32_t i = 0; i < kKRVParameterCount; ++i) {
    if (i < kKRVHostParameterCount && gHostParameterFlags[i] != 1) continue;
    engine->clearLog();
    if (i < kKRVHostParameterCount)
      ports[i] = 0.5f;
    else
      exchange.slots[i] = 0.5f;
    renderStereoOnce();
    ASSERT_EQ(engine->callCount, 1) << "slot " << i;
    EXPECT_EQ(engine->calls[0].index, i);
    EXPECT_EQ(engine->calls[0].value, 0.5);
  }
}

TEST_F(RenderAppliesParameters, SeveralChangesInOneBlockReachTheEngineInSlotOrder) {
  renderStereoOnce();
  engine->clearLog();
  // The changes are made out of order on purpose. The calls must still come in ascending slot
  // order, host ports first and then the queue, with the queued 0.0 counted as a value.
  const int32_t lastHost = kKRVHostParameterCount - 1;
  const int32_t lastSlot = kKRVParameterCount - 1;
  ports[lastHost] = 0.5f;
  ports[0] = 0.25f;
  exchange.slots[lastSlot] = 0.75f;  // past the last whole group of four
  exchange.slots[kKRVHostParameterCount] = 0.125f;
  exchange.slots[kKRVHostParameterCount + 5] = 0.0f;
  renderStereoOnce();
  const TestEngineCall expected[] = {
      {0, 0.25}, {lastHost, 0.5}, {kKRVHostParameterCount, 0.125}, {kKRVHostParameterCount + 5, 0.0}, {lastSlot, 0.75}};
  ASSERT_EQ(engine->callCount, 5);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(engine->calls[k].index, expected[k].index) << "call " << k;
    EXPECT_EQ(engine->calls[k].value, expected[k].value) << "call " << k;
  }
  // Holds for the slots taken just now, which are marked -1, and for the untouched ones, which
  // keep their negative starting value.
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) EXPECT_LT(exchange.slots[i], 0.0f);
}
