/*
 * Follows values queued in the wrapper on their way to the engine. setParameter puts them in
 * pending, the direct data wake-up copies them into the exchange block, and the next render hands
 * them to the engine. The same wake-up reports a changed latency to the host first. The failure
 * cases check that a value stays queued until a write has succeeded.
 */
#include <cstring>

#include "KRVParameterTables.h"
#include "TestEditionHost.h"

namespace {
constexpr int32_t kSlotA = kKRVHostParameterCount + 1;
constexpr int32_t kSlotB = kKRVHostParameterCount + 5;
}  // namespace

class DirectDataDeliversQueuedValues : public TestEditionHost {
 protected:
  void SetUp() override {
    TestEditionHost::SetUp();
    instance = makeInstance();
    w = &parametersOf(*instance).controller;
  }
  KRVParameterExchangeBlock& exchange() { return exchangeOf(*instance); }

  std::unique_ptr<KRVHostInstance> instance;
  KRV_AAX_ControllerWrapper* w = nullptr;
};

TEST_F(DirectDataDeliversQueuedValues, QueuedValuesReachTheBlockOnTheTimerAndTheEngineOnTheRender) {
  w->setParameter(kSlotA, 0.3);
  w->setParameter(kSlotA, 0.4);  // queued twice: the later value wins
  // Zero is a real value and has to be delivered. An empty block slot holds -1.666 instead.
  w->setParameter(kSlotB, 0.0);
  EXPECT_EQ(exchange().slots[kSlotA], -1.666f) << "nothing moves before the timer";
  ASSERT_EQ(instance->wakeDirectData(), AAX_SUCCESS);
  EXPECT_EQ(exchange().slots[kSlotA], 0.4f);
  EXPECT_EQ(exchange().slots[kSlotB], 0.0f);
  EXPECT_FALSE(w->isPendingDirty());
  renderSilence(*instance);
  TestEditionEngine& engine = engineOf(*instance);
  // Two calls queued the slot, but pending keeps one value per slot, so the engine hears only 0.4.
  EXPECT_EQ(engine.parameterCallCount(kSlotA), 1);
  EXPECT_EQ(engine.lastParameter(kSlotA), double(0.4f));
  EXPECT_EQ(engine.parameterCallCount(kSlotB), 1);
}

TEST_F(DirectDataDeliversQueuedValues, MinusOneIsNoValueAndOtherNegativesAreWrittenButIgnored) {
  // -1.0 is also the mark for an empty pending entry, so nothing gets queued. -0.5 is queued and
  // reaches the block, but the render does not pass it on.
  w->setParameter(kSlotA, -1.0);
  w->setParameter(kSlotB, -0.5);
  instance->wakeDirectData();
  EXPECT_EQ(exchange().slots[kSlotA], -1.666f);
  EXPECT_EQ(exchange().slots[kSlotB], -0.5f);
  renderSilence(*instance);
  EXPECT_EQ(engineOf(*instance).parameterCallCount(kSlotB), 0);
}

TEST_F(DirectDataDeliversQueuedValues, WithNothingQueuedTheBlockIsNeitherReadNorWritten) {
  // The first wake-up clears away anything left from the start, so the counts below belong to an
  // idle one.
  instance->wakeDirectData();
  const int reads = instance->privateAccess.reads;
  const int writes = instance->privateAccess.writes;
  instance->wakeDirectData();
  EXPECT_EQ(instance->privateAccess.reads, reads + 1) << "only the latency cell";
  EXPECT_EQ(instance->privateAccess.writes, writes);
}

TEST_F(DirectDataDeliversQueuedValues, AFailedReadOrWriteLosesNoQueuedValue) {
  KRVHostPrivateDataAccess& access = instance->privateAccess;
  // Limits the injected failures to the exchange block, so the latency read before it still
  // succeeds.
  access.failingField = kKRVFieldExchange;
  w->setParameter(kSlotA, 0.7);
  access.failReads = 1;
  EXPECT_NE(instance->wakeDirectData(), AAX_SUCCESS);
  EXPECT_TRUE(w->isPendingDirty()) << "still queued after a failed read";
  // The read now works and the write fails. By then the values have been taken out of pending, so
  // they must be put back.
  access.failWrites = 1;
  EXPECT_NE(instance->wakeDirectData(), AAX_SUCCESS);
  EXPECT_EQ(w->pending[kSlotA], 0.7) << "queued again after a failed write";
  w->setParameter(kSlotB, 0.2);
  EXPECT_EQ(instance->wakeDirectData(), AAX_SUCCESS);
  EXPECT_EQ(exchange().slots[kSlotA], 0.7f);
  EXPECT_EQ(exchange().slots[kSlotB], 0.2f);
}

TEST_F(DirectDataDeliversQueuedValues, ANewerValueBeatsTheOneAFailedWriteGivesBack) {
  KRVHostPrivateDataAccess& access = instance->privateAccess;
  access.failingField = kKRVFieldExchange;
  w->setParameter(kSlotA, 0.1);
  access.failWrites = 1;
  instance->wakeDirectData();
  // The failed write has given 0.1 back to the queue, and 0.9 now takes its place.
  w->setParameter(kSlotA, 0.9);
  w->requeuePending(w->pending);  // a second give-back must not undo the newer value either
  instance->wakeDirectData();
  EXPECT_EQ(exchange().slots[kSlotA], 0.9f);
}

TEST_F(DirectDataDeliversQueuedValues, AChangedLatencyIsReportedOnce) {
  KRVHostController& host = instance->controller;
  instance->wakeDirectData();
  EXPECT_TRUE(host.latencyReports.empty()) << "the initial -1 is never reported";
  renderSilence(*instance);
  instance->wakeDirectData();
  EXPECT_TRUE(host.latencyReports.empty()) << "0 while the host has 0";
  engineOf(*instance).latency = 64;
  // The engine's latency reaches the cell only with a render. The first wake-up after it reports
  // 64, and the second finds nothing changed.
  renderSilence(*instance);
  instance->wakeDirectData();
  instance->wakeDirectData();
  EXPECT_EQ(host.latencyReports, std::vector<int32_t>{64});
  EXPECT_EQ(host.latency, 64);
}

TEST_F(DirectDataDeliversQueuedValues, AFailedLatencyCallEndsTheWakeUpAndTheValuesWait) {
  // The latency call comes before the queued values, so its error ends the wake-up with pending
  // untouched and the next one delivers them.
  instance->controller.latencyAnswer = AAX_ERROR_NOT_INITIALIZED;
  w->setParameter(kSlotA, 0.55);
  EXPECT_EQ(instance->wakeDirectData(), AAX_ERROR_NOT_INITIALIZED);
  EXPECT_TRUE(w->isPendingDirty());
  instance->controller.latencyAnswer = AAX_SUCCESS;
  EXPECT_EQ(instance->wakeDirectData(), AAX_SUCCESS);
  EXPECT_EQ(exchange().slots[kSlotA], 0.55f);
}

TEST_F(DirectDataDeliversQueuedValues, HostSlotsAndTimeInformationComeBackAsTheyWere) {
  instance->transport.playing = true;
  instance->transport.ticks = 960000;
  // Fills the block with host values and time information, which the snapshot below then holds for
  // comparison.
  renderSilence(*instance);
  KRVParameterExchangeBlock before;
  std::memcpy(static_cast<void*>(&before), static_cast<const void*>(&exchange()), sizeof before);
  TestEditionEngine& engine = engineOf(*instance);
  // Drops the calls of the first render, so the counts at the end cover only the second.
  engine.clearLog();

  w->setParameter(kSlotA, 0.3);
  ASSERT_EQ(instance->wakeDirectData(), AAX_SUCCESS);
  // The wake-up reads the whole block, fills in the queued slots and writes it all back, so
  // everything else must come through unchanged.
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) EXPECT_EQ(exchange().slots[i], before.slots[i]) << i;
  EXPECT_EQ(std::memcmp(&exchange().master.timeInfo, &before.master.timeInfo, sizeof(KRVTimeInfo)), 0);

  renderSilence(*instance);
  // The host slots kept their values, so the render has no reason to send them to the engine
  // again.
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) EXPECT_EQ(engine.parameterCallCount(i), 0) << i;
  EXPECT_EQ(engine.parameterCallCount(kSlotA), 1);
}
