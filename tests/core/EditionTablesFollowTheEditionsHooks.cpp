// Built once per edition: the load-time tables of its deliverable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVParameterTables.h"

namespace {

struct EditionTables {
  std::vector<std::pair<int32_t, std::string>> ids;  // slot, identifier
  std::vector<int32_t> published;                    // host slots with flag 1
  std::vector<int32_t> meters;                       // the meter list before its first -1
};

// Chooses by the edition id fixed at build time. An unknown edition records a failure and returns
// empty tables, which the test's check for an empty meter list then stops on.
EditionTables expected() {
  const std::string edition = KRV_EDITION_ID;
  if (edition == "quillonHX")
    return {{{0, "0: Process"}, {3, "3: Valve"}, {14, "14: "}, {17, "17: Gain Reduction Meter"}, {55, "55: "}},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
            {17}};
  if (edition == "quillon")
    return {{{0, "0: Process"}, {1, "1:  "}, {3, "3: AttackRatio"}, {13, "13: Gain Reduction"}, {28, "28:  "}},
            {0, 2, 3, 4, 5, 6, 7},
            {13}};
  if (edition == "testedition") return {{{0, "0: Alpha"}, {11, "11: "}, {19, "19: Tau"}}, {0, 1, 2, 3, 4, 5}, {7, 9}};
  ADD_FAILURE() << "no expected tables for the edition " << edition;
  return {};
}

}  // namespace

TEST(EditionTables, IdentifiersFlagsAndMeterListMatchTheParameterTable) {
  const EditionTables want = expected();
  // A sample of slots, not the full identifier table.
  for (const auto& [slot, id] : want.ids) EXPECT_EQ(gParameterIds[slot], id) << "slot " << slot;

  std::vector<int32_t> published;
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) {
    // Catches flags above 1, which the comparison with 1 below would pass over as if the slot were
    // unpublished.
    EXPECT_LE(gHostParameterFlags[i], 1) << "slot " << i;
    if (gHostParameterFlags[i] == 1) published.push_back(i);
  }
  EXPECT_EQ(published, want.published);

  // Has to be fatal, because the next line reads the first element.
  ASSERT_FALSE(want.meters.empty());
  EXPECT_EQ(want.meters[0], kKRVMeterSlot);
  // Walks the whole list, so the entries after the expected meters must all be -1: for quillonHX,
  // 17 and then only -1.
  for (int k = 0; k < kKRVMeterListSize; ++k) {
    const int32_t listed = k < int(want.meters.size()) ? want.meters[k] : -1;
    EXPECT_EQ(gMeterParameterList[k], listed) << "entry " << k;
  }
}
