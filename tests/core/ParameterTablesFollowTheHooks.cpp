/*
 * Checks the identifier, host-flag and meter tables that krvBuildParameterTables derives from the
 * edition's hooks. Tests that alter a hook must rebuild before reading the global tables.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "KRVParameterTables.h"
#include "TestEditionHooks.h"

namespace {

class ParameterTables : public ::testing::Test {
 protected:
  void SetUp() override { saved = testEditionHooks(); }
  void TearDown() override {
    // The hooks go back before the rebuild; in the other order the tables would still reflect the
    // altered hooks in the next test.
    testEditionHooks() = saved;
    krvBuildParameterTables();
  }
  TestEditionHookTable saved;
};

}  // namespace

TEST_F(ParameterTables, IdentifiersAreIndexAndNameCutTo31Characters) {
  EXPECT_STREQ(gParameterIds[0], "0: Alpha");
  EXPECT_STREQ(gParameterIds[11], "11: ") << "an unnamed slot keeps its blank";
  // The prefix "12: " counts towards the limit, leaving 27 characters for the name.
  EXPECT_EQ(std::strlen(gParameterIds[12]), 31u);
  EXPECT_EQ(std::strncmp(gParameterIds[12], "12: A name that is exactly fort", 31), 0);
}

TEST_F(ParameterTables, HostFlagsAreKindBitOne) {
  const uint8_t expected[6] = {1, 1, 1, 1, 1, 1};
  EXPECT_EQ(std::memcmp(gHostParameterFlags, expected, 6), 0);
  // 8 has its low bits clear, so slot 3 loses its flag.
  testEditionHooks().kinds[3] = 8;
  krvBuildParameterTables();
  EXPECT_EQ(gHostParameterFlags[3], 0);
}

TEST_F(ParameterTables, MeterListHoldsMeterSlotsThenMinusOne) {
  EXPECT_EQ(gMeterParameterList[0], 7);
  EXPECT_EQ(gMeterParameterList[1], 9);
  for (int k = 2; k < 64; ++k) EXPECT_EQ(gMeterParameterList[k], -1);
}

TEST_F(ParameterTables, AnEditionWithoutMetersHasAnEmptyList) {
  testEditionHooks().kinds[7] = 0;
  testEditionHooks().kinds[9] = 0;
  krvBuildParameterTables();
  for (int k = 0; k < 64; ++k) EXPECT_EQ(gMeterParameterList[k], -1);
}
