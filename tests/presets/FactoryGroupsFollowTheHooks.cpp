/*
 * Checks which groups the category and designer banks offer, which factory entries they list, and
 * what the lookup functions write for a bank or group outside the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

namespace {

class FactoryGroups : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = new KRVPresetState(&owner);
  }
  void TearDown() override {
    delete state;
    PresetTestEnvironment::TearDown();
  }
  std::string groupName(int32_t kind, int32_t group) const {
    // The starting text tells a lookup that wrote an empty name from one that did not write at
    // all.
    char name[64] = "untouched";
    getGroupName(kind, group, name);
    return name;
  }
  std::vector<int32_t> indices(int32_t kind, int32_t group) const {
    std::vector<int32_t> list;
    for (int32_t k = 0; k < getGroupSize(kind, group); ++k)
      list.push_back(presetBank(kind)->groups[group]->entries[k]->factoryIndex);
    return list;
  }

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
};

}  // namespace

TEST_F(FactoryGroups, CategoryBankHoldsAllThenOneGroupPerNamedCategory) {
  EXPECT_EQ(gCategoryBank->count, 3);
  EXPECT_EQ(groupName(kKRVCategoryBank, 0), "All");
  EXPECT_EQ(groupName(kKRVCategoryBank, 1), "First");
  EXPECT_EQ(groupName(kKRVCategoryBank, 2), "Second");
  EXPECT_EQ(getGroupSize(kKRVCategoryBank, 0), 43);
  // The numbers are factory indices: First holds 0 and 2, while 1 belongs to Second.
  EXPECT_EQ(indices(kKRVCategoryBank, 1), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(indices(kKRVCategoryBank, 2), (std::vector<int32_t>{1}));
  EXPECT_EQ(presetBank(kKRVCategoryBank)->groups[1]->entries[0]->userFolder, -1);
}

TEST_F(FactoryGroups, DesignerBankHoldsOnlyAll) {
  EXPECT_EQ(gDesignerBank->count, 1);
  EXPECT_EQ(getGroupSize(kKRVDesignerBank, 0), 43);
  char name[64] = "x", address[64] = "";
  // A non-null value that is never dereferenced; the later check for null proves that
  // getDesignerInfo wrote to photo.
  KRVBitmap* photo = reinterpret_cast<KRVBitmap*>(1);
  getDesignerInfo(0, name, &photo, address);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(photo, nullptr) << "until the editor framework supplies the logo";
  EXPECT_STRNE(address, "");
  getDesignerInfo(1, name, &photo, address);
  EXPECT_STREQ(address, "");
}

TEST_F(FactoryGroups, LookupsOutsideTheBanksAnswerEmpty) {
  // An unknown bank leaves the buffer alone, while a known bank with a bad group writes an empty
  // name.
  EXPECT_EQ(groupName(3, 0), "untouched");
  EXPECT_EQ(groupName(kKRVCategoryBank, 127), "");
  EXPECT_EQ(groupName(kKRVCategoryBank, -1), "");
  // The category bank has three groups here, so 50 is as absent as 128 or -1.
  for (const auto& [kind, group] : {std::pair{3, 0}, std::pair{0, 128}, std::pair{0, -1}, std::pair{0, 50}})
    EXPECT_EQ(getGroupSize(kind, group), 0);
  char name[64];
  getCategoryName(2, name);
  EXPECT_STREQ(name, "");
  getCategoryName(-1, name);
  EXPECT_STREQ(name, "");
}
