// Built once per edition: every command tag against the number each deliverable publishes.
#include <gtest/gtest.h>

#include <set>

#include "KRVGuiCommandTag.h"

namespace {

// Pins the number of each listed command tag, so that a renumbering fails a test. A row holds the
// tag as compiled into this build, its offset past the parameters, and the numbers expected with
// 56 and with 29 parameters. Both columns are the offset plus that count: kTagSave has offset 7,
// so 63 and 36. The test picks a column by kKRVParameterCount, then checks the offset and the
// uniqueness whatever the count is.
struct TagRow {
  const char* name;
  int32_t tag;
  int32_t offset;
  int32_t mastering;
  int32_t plain;
};

const TagRow kTags[] = {
    {"kTagStateTag", kTagStateTag, 0, 56, 29},
    {"kTagPresetName", kTagPresetName, 1, 57, 30},
    {"kTagPresetNudge", kTagPresetNudge, 3, 59, 32},
    {"kTagSave", kTagSave, 7, 63, 36},
    {"kTagCopy", kTagCopy, 20, 76, 49},
    {"kTagPaste", kTagPaste, 22, 78, 51},
    {"kTagPresetSnapshot", kTagPresetSnapshot, 25, 81, 54},
    {"kTagOpenManual", kTagOpenManual, 26, 82, 55},
    {"kTagHints", kTagHints, 28, 84, 57},
    {"kTagZoomSetting", kTagZoomSetting, 30, 86, 59},
    {"kTagZoom", kTagZoom, 31, 87, 60},
    {"kTagConfigTabs", kTagConfigTabs, 33, 89, 62},
    {"kTagConfigMenu", kTagConfigMenu, 34, 90, 63},
    {"kTagRefreshAll", kTagRefreshAll, 40, 96, 69},
    {"kTagBatchBegin", kTagBatchBegin, 41, 97, 70},
    {"kTagBatchEnd", kTagBatchEnd, 42, 98, 71},
    {"kTagMeterReset", kTagMeterReset, 43, 99, 72},
    {"kTagBankTabs", kTagBankTabs, 46, 102, 75},
    {"kTagGroupColumn", kTagGroupColumn, 47, 103, 76},
    {"kTagPresetColumns", kTagPresetColumns, 48, 104, 77},
    {"kTagInfoLine", kTagInfoLine, 49, 105, 78},
    {"browser spare", kKRVBrowserSpareTags[0], 50, 106, 79},
    {"kTagUndoRedo", kTagUndoRedo, 52, 108, 81},
    {"kTagABSwitch", kTagABSwitch, 53, 109, 82},
    {"kTagABCopy", kTagABCopy, 54, 110, 83},
    {"browser spare", kKRVBrowserSpareTags[1], 55, 111, 84},
    {"browser spare", kKRVBrowserSpareTags[2], 56, 112, 85},
    {"kTagClosePopups", kTagClosePopups, 58, 114, 87},
    {"kTagDesignerPhoto", kTagDesignerPhoto, 59, 115, 88},
    {"kTagBrowserOpened", kTagBrowserOpened, 60, 116, 89},
    {"kTagBrowserClosed", kTagBrowserClosed, 61, 117, 90},
    {"kTagConfigOpening", kTagConfigOpening, 62, 118, 91},
    {"kTagConfigClosed", kTagConfigClosed, 63, 119, 92},
    {"kTagShowAbout", kTagShowAbout, 64, 120, 93},
    {"kTagHideAbout", kTagHideAbout, 65, 121, 94},
};

}  // namespace

TEST(GuiCommandTags, EachEditionPublishesTheNumbersOfItsColumn) {
  std::set<int32_t> seen;
  for (const TagRow& row : kTags) {
    // The deliverables' own columns; any other edition (the test edition) by its offset alone.
    if (kKRVParameterCount == 56) {
      EXPECT_EQ(row.tag, row.mastering) << row.name;
    }
    if (kKRVParameterCount == 29) {
      EXPECT_EQ(row.tag, row.plain) << row.name;
    }
    // The tags follow the parameters, so taking the count away gives the same offset in whichever
    // edition is built.
    EXPECT_EQ(row.tag - kKRVParameterCount, row.offset) << row.name;
    // insert gives second as false when an earlier row already holds the number. The message names
    // the later row of the clash, and the three spare browser tags share one name there.
    EXPECT_TRUE(seen.insert(row.tag).second) << row.name << " shares its number";
  }
}
