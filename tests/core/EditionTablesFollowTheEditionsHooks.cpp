// Built once per edition: the load-time tables of its deliverable.
#include <gtest/gtest.h>

#include <vector>

#include "EditionExpectations.h"
#include "KRVParameterTables.h"

TEST(EditionTables, IdentifiersFlagsAndMeterListMatchTheParameterTable) {
  const EditionExpectations* want = editionExpectations(KRV_EDITION_ID);
  ASSERT_NE(want, nullptr) << "no expectations of " << KRV_EDITION_ID;
  for (const auto& [slot, id] : want->parameterIds) EXPECT_EQ(gParameterIds[slot], id) << "slot " << slot;

  std::vector<int32_t> published;
  // Slots are gathered in ascending order and the vectors are compared element by element, so
  // publishedSlots has to be listed in ascending order too.
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) {
    EXPECT_LE(gHostParameterFlags[i], 1) << "slot " << i;
    if (gHostParameterFlags[i] == 1) published.push_back(i);
  }
  EXPECT_EQ(published, want->publishedSlots);

  ASSERT_FALSE(want->meterList.empty());
  EXPECT_EQ(want->meterList[0], kKRVMeterSlot);
  // Entries past the expected list must read -1: with two expected meters, entries 0 and 1 are
  // compared and each later one has to be -1.
  for (int k = 0; k < kKRVMeterListSize; ++k) {
    const int32_t listed = k < int(want->meterList.size()) ? want->meterList[k] : -1;
    EXPECT_EQ(gMeterParameterList[k], listed) << "entry " << k;
  }
}
