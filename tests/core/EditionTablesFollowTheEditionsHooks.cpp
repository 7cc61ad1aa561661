// Built once per edition: the load-time tables of a real deliverable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVParameterTables.h"

namespace {

struct EditionTables {
  std::vector<std::pair<int32_t, std::string>> ids;  // slot, identifier
  std::vector<int32_t> published;                    // host slots with flag 1
  int32_t meter;
};

EditionTables expected() {
  if (kKRVParameterCount == 56)
    return {{{0, "0: Process"}, {3, "3: Valve"}, {14, "14: "}, {17, "17: Gain Reduction Meter"}, {55, "55: "}},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
            17};
  return {{{0, "0: Process"}, {1, "1:  "}, {3, "3: AttackRatio"}, {13, "13: Gain Reduction"}, {28, "28:  "}},
          {0, 2, 3, 4, 5, 6, 7},
          13};
}

}  // namespace

TEST(EditionTables, IdentifiersFlagsAndMeterListMatchTheParameterTable) {
  const EditionTables want = expected();
  for (const auto& [slot, id] : want.ids) EXPECT_EQ(gParameterIds[slot], id) << "slot " << slot;

  std::vector<int32_t> published;
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) {
    EXPECT_LE(gHostParameterFlags[i], 1) << "slot " << i;
    if (gHostParameterFlags[i] == 1) published.push_back(i);
  }
  EXPECT_EQ(published, want.published);

  EXPECT_EQ(gMeterParameterList[0], want.meter);
  EXPECT_EQ(want.meter, kKRVMeterSlot);
  for (int k = 1; k < kKRVMeterListSize; ++k) EXPECT_EQ(gMeterParameterList[k], -1) << "entry " << k;
}
