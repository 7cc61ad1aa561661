#include <chrono>
#include <thread>

#include "KRVHostThreadedRunner.h"
#include "KRVParameterTables.h"
#include "TestEditionHost.h"

using ThreadedHostRunsWithoutRaces = TestEditionHost;

namespace {
// Until the timer took every queued value and a few blocks rendered after it.
void deliverAndStop(KRV_AAX_ControllerWrapper& w, KRVHostThreadedRunner& runner) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  const int blocks = runner.blocksRendered();
  while ((w.isPendingDirty() || runner.blocksRendered() < blocks + 4) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  runner.stop();
}
}  // namespace

// Main-thread edits, automation, queued values and chunk saves while the
// audio and timer threads run; under ThreadSanitizer this is the race check.
TEST_F(ThreadedHostRunsWithoutRaces, EveryRoadRunsAtOnceAndTheLastValuesArrive) {
  auto instance = makeInstance();
  KRV_AAX_ControllerWrapper& w = parametersOf(*instance).controller;
  const int32_t queued = kKRVHostParameterCount + 3;
  KRVHostThreadedRunner runner(*instance, 64);
  runner.start();
  for (int round = 0; round < 200; ++round) {
    const double v = (round % 100) / 100.0;
    instance->automate(gParameterIds[1], v);
    instance->edit(gParameterIds[2], 1.0 - v);
    w.setParameter(queued, v);
    if (round % 50 == 0) {
      std::vector<uint8_t> chunk;
      EXPECT_EQ(instance->saveChunk(AAX_FourCC("All "), &chunk), AAX_SUCCESS);
      instance->meter(2);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  w.setParameter(queued, 0.625);
  instance->automate(gParameterIds[1], 0.375);
  deliverAndStop(w, runner);
  renderSilence(*instance);
  EXPECT_GT(runner.blocksRendered(), 0);
  EXPECT_GT(runner.wakeUps(), 0);
  TestEditionEngine& engine = engineOf(*instance);
  EXPECT_EQ(engine.lastParameter(queued), 0.625);
  EXPECT_EQ(engine.lastParameter(1), double(0.375f));
}

// The editor's values for the queued slots are handed to the direct-data
// timer under the same lock as the timer takes them: with the timer and the
// audio running, no value is lost or torn, and the last one of each slot
// reaches the engine.
TEST_F(ThreadedHostRunsWithoutRaces, EditorValuesForQueuedSlotsCrossToTheTimerWithoutLoss) {
  auto instance = makeInstance();
  KRV_AAX_ControllerWrapper& w = parametersOf(*instance).controller;
  const int32_t first = kKRVHostParameterCount;
  const int32_t count = kKRVParameterCount - kKRVHostParameterCount;
  KRVHostThreadedRunner runner(*instance, 64);
  runner.start();
  for (int round = 0; round < 400; ++round) {
    w.setParameterFromEditor(first + round % count, (round % 97) / 97.0);
    if (round % 8 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  for (int32_t k = 0; k < count; ++k) w.setParameterFromEditor(first + k, 0.5 + k / 64.0);
  deliverAndStop(w, runner);
  renderSilence(*instance);
  TestEditionEngine& engine = engineOf(*instance);
  for (int32_t k = 0; k < count; ++k) EXPECT_EQ(engine.lastParameter(first + k), double(float(0.5 + k / 64.0))) << k;
}
