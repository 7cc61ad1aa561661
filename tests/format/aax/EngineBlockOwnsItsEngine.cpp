/*
 * Pins down when the engines inside the private data blocks are built and destroyed, and what the
 * other blocks hold after a reset. Resets go through resetPrivateData for a whole instance or
 * through ResetFieldData for one block of memory. The engine class counts its objects in static
 * counters that outlive a test, so the tests take a reading first and compare differences, not
 * absolute numbers.
 */
#include <cstring>
#include <new>

#include "TestEditionHost.h"

using EngineBlockOwnsItsEngine = TestEditionHost;

TEST_F(EngineBlockOwnsItsEngine, InitialisingTheBlockAgainReplacesTheEngine) {
  auto instance = makeInstance();
  const int destroyed = TestEditionEngine::destroyedCount;
  EXPECT_EQ(instance->resetPrivateData(), AAX_SUCCESS);
  EXPECT_EQ(TestEditionEngine::destroyedCount, destroyed + 1) << "the old engine is destroyed first";
  EXPECT_EQ(engineOf(*instance).resetCount, 1) << "a fresh engine";
}

TEST_F(EngineBlockOwnsItsEngine, TheEnginesGoWithTheInstance) {
  const int live = TestEditionEngine::liveCount;
  {
    auto instance = makeInstance();
    EXPECT_EQ(TestEditionEngine::liveCount, live + 1);
  }
  EXPECT_EQ(TestEditionEngine::liveCount, live);
}

TEST_F(EngineBlockOwnsItsEngine, OnlyBlocksWithAnEngineBuiltHereAreDestroyed) {
  auto instance = makeInstance();
  AAX_IEffectParameters& p = *instance->parameters();
  alignas(TestEditionEngine) unsigned char foreign[sizeof(TestEditionEngine)];
  std::memset(foreign, 0, sizeof foreign);  // never held an engine: must not be "destroyed"
  const int destroyed = TestEditionEngine::destroyedCount;
  // The first reset finds no engine it built at this address, so it only constructs one. The
  // second finds that engine and destroys it before building the next, which gives the +1.
  EXPECT_EQ(p.ResetFieldData(kKRVFieldEngine, foreign, sizeof foreign), AAX_SUCCESS);
  EXPECT_EQ(TestEditionEngine::destroyedCount, destroyed);
  EXPECT_EQ(p.ResetFieldData(kKRVFieldEngine, foreign, sizeof foreign), AAX_SUCCESS);
  EXPECT_EQ(TestEditionEngine::destroyedCount, destroyed + 1);
  // The foreign array is declared after the instance and would go out of scope before it, so the
  // instance has to be released here while that memory still exists. The total of 3 is one from
  // the second reset, plus the instance's own engine and the one left in the foreign block.
  instance.reset();  // takes the foreign block's engine with it
  EXPECT_EQ(TestEditionEngine::destroyedCount, destroyed + 3);
}

TEST_F(EngineBlockOwnsItsEngine, BlocksOfTheWrongSizeOrWithoutDataAreRefused) {
  auto instance = makeInstance();
  AAX_IEffectParameters& p = *instance->parameters();
  // Large enough for the biggest size asked for below, the engine size plus one, so a refusal is
  // due to the size passed in and not to the memory behind it.
  alignas(64) unsigned char block[sizeof(KRVParameterExchangeBlock) + sizeof(TestEditionEngine) + 8] = {};
  const int live = TestEditionEngine::liveCount;
  struct Case {
    AAX_CFieldIndex field;
    uint32_t size;
    bool data;
  };
  const Case cases[] = {
      {kKRVFieldEngine, uint32_t(sizeof(TestEditionEngine)) - 1, true},
      {kKRVFieldEngine, uint32_t(sizeof(TestEditionEngine)) + 1, true},
      {kKRVFieldEngine, uint32_t(sizeof(TestEditionEngine)), false},
      {kKRVFieldExchange, uint32_t(sizeof(KRVParameterExchangeBlock)) - 4, true},
      {kKRVFieldLatency, 8, true},
      {kKRVFieldLastRate, 4, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(p.ResetFieldData(c.field, c.data ? block : nullptr, c.size), AAX_ERROR_PORT_ID_OUT_OF_RANGE)
        << "field " << c.field << " size " << c.size;
  EXPECT_EQ(TestEditionEngine::liveCount, live) << "nothing constructed";
}

TEST_F(EngineBlockOwnsItsEngine, TheOtherBlocksStartAtTheirMarks) {
  auto instance = makeInstance();
  KRVParameterExchangeBlock& exchange = exchangeOf(*instance);
  for (float slot : exchange.slots) EXPECT_EQ(slot, -1.666f);
  EXPECT_EQ(*static_cast<int32_t*>(instance->privateBlock(kKRVFieldLatency)), -1);
  EXPECT_EQ(*static_cast<float*>(instance->privateBlock(kKRVFieldLastRate)), -1.666f);
  EXPECT_EQ(exchange.master.getTimeInfo()->flags, 0);
  // Filled with a nonzero pattern first, so that zeros afterwards prove the reset wrote all three
  // words.
  uint32_t other[3] = {7, 7, 7};
  EXPECT_EQ(instance->parameters()->ResetFieldData(kKRVFieldBufferLength, other, sizeof other), AAX_SUCCESS);
  EXPECT_EQ(other[0] | other[1] | other[2], 0u) << "any other field is zeroed";
}
