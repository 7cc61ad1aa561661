// The preset browser on the mastering panel, clicked as a user clicks it:
// tabs, groups and presets as undo steps of the preset state, what closes
// it, the 43 factory presets in two scrolling columns, the shift-wheel, the
// user bank's column over the photo and its info line, and the photo's link.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "BarWrapper.h"
#include "KRVCategoryColumn.h"
#include "KRVDesignerLogo.h"
#include "KRVGuiCommandTag.h"
#include "KRVPresetColumns.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetMenuBottomTextInfo.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "PresetBarNameControl.h"
#include "PresetBarPresetMenu.h"
#include "PresetBlobBytes.h"

namespace {

// Starts each test with the editor and the browser open. The helpers turn cells and tabs into
// clicks at their places, so the tests go through the same hit testing as a user, and then read
// the result from the preset state.
class Browser : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
    openBrowser();
  }
  // A click on the name field toggles the browser, so it is made only when the browser is closed.
  // This makes the call harmless to repeat.
  void openBrowser() {
    if (!wrapper.isBrowserOpen()) clickBand(wrapper.getLayout().nameField);
    ASSERT_TRUE(wrapper.isBrowserOpen());
  }
  PresetBarPresetMenu* browser() { return wrapper.getBrowser(); }
  KRVCategoryColumn* groups() { return browser()->getGroupColumn(); }
  KRVPresetColumns* presets() { return browser()->getPresetColumns(); }
  // Cell k of a list, clicked where it shows (its content offset included).
  void clickCell(KRVPresetCustomMenu* list, int32_t k, bool twice = false) {
    // Item rectangles are in the list's unscrolled content. The offset, negative once the list is
    // scrolled, and the band's 52 rows turn them into frame coordinates. Preset 17 is at (205,
    // 375) to (405, 395), so unscrolled it is clicked at (305, 437). Nothing scrolls the cell into
    // view first: the caller has to pick one that shows.
    const KRVRect& r = list->getItem(k).rect;
    const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2 + list->getOffsetY() + KRVEditorBandHeight;
    if (twice) {
      doubleClick(x, y);
    } else {
      click(x, y);
    }
  }
  void clickTab(int tab) { clickPopup(browser()->getBankTabs()->getTabRect(tab)); }
  // The steps that undo can take back lie up to the current position.
  int32_t steps() const { return state->ringCurrent; }
  // Counts the folder scans by a phrase found in the debug text. The text keeps growing, so tests
  // compare the count before and after a click and not an absolute number.
  size_t scans() const {
    size_t n = 0;
    for (size_t at = debugText.find("Plugin's Main Preset Folder"); at != std::string::npos;
         at = debugText.find("Plugin's Main Preset Folder", at + 1))
      ++n;
    return n;
  }
};

}  // namespace

TEST_F(Browser, ItOpensOnTheSelectedPresetOfApplication) {
  EXPECT_EQ(browser()->getBankTabs()->getValue(), 0.0);
  EXPECT_EQ(groups()->cursor, 0);
  EXPECT_EQ(presets()->cursor, 0);
  EXPECT_EQ(browser()->getDesignerPhoto()->designerId, 0) << "every factory preset is the maker's";
  EXPECT_EQ(groups()->getItemCount(), 9) << "All and the eight categories";
  char text[KRVPresetCustomMenu::kCellTextBytes];
  presets()->getCellText(0, text);
  EXPECT_STREQ(text, "00. Default");
  presets()->getCellText(42, text);
  EXPECT_STREQ(text, "42. String Theory");
}

// 43 presets in two columns need 22 rows: 0 to 21 on the left, 22 to 42 on the right. Rows are 20
// high from y 35, so item 21 starts at 35 + 21 * 20 = 455.
TEST_F(Browser, FortyThreePresetsFillTwoColumnsAndScroll) {
  ASSERT_EQ(presets()->getItemCount(), 43);
  EXPECT_EQ(presets()->getColumns(), 2);
  EXPECT_EQ(presets()->getRowsVisible(), 17);
  EXPECT_EQ(presets()->getRowsNeeded(), 22);
  EXPECT_EQ(presets()->getItem(21).rect, (KRVRect{205, 455, 405, 475})) << "the first column ends with 21";
  EXPECT_EQ(presets()->getItem(22).rect, (KRVRect{405, 35, 605, 55})) << "22 starts the second";
  const KRVRect& bar = presets()->getScrollBarRect();
  const KRVRect& thumb = presets()->getThumbRect();
  EXPECT_NEAR(thumb.bottom - thumb.top, (bar.bottom - bar.top) * 17 / 22, 1e-9);
  wheel(300, 200 + KRVEditorBandHeight, -1.0f);
  EXPECT_NEAR(presets()->getScrollPosition(), 0.02, 1e-12);
  // Five of the 22 rows do not fit the 17 visible ones, 5 * 20 = 100 units of travel, and 0.02 of
  // that is 2 upwards.
  EXPECT_NEAR(presets()->getOffsetY(), -2, 1e-9);
  EXPECT_EQ(groups()->getRowsNeeded(), 9) << "nine groups fit ten rows";
  EXPECT_EQ(groups()->getThumbRect().bottom - groups()->getThumbRect().top, 246 - 31) << "a full thumb";
}

TEST_F(Browser, TheSameTabTwiceMakesNoStepAndOnlyAChangeToMyPresetsRescans) {
  const int32_t before = steps();
  clickTab(0);
  EXPECT_EQ(steps(), before) << "the bank shown already";
  // Taken after the click on tab 0, so the difference belongs to the user bank's tab alone. The
  // second click on that tab then adds neither a scan nor a step.
  const size_t scansBefore = scans();
  clickTab(2);
  EXPECT_EQ(state->selection.bankKind, kKRVUserBank);
  EXPECT_EQ(steps(), (before + 1) & kKRVUndoRingMask);
  EXPECT_EQ(scans(), scansBefore + 1);
  clickTab(2);
  EXPECT_EQ(scans(), scansBefore + 1);
  EXPECT_EQ(steps(), (before + 1) & kKRVUndoRingMask);
}

TEST_F(Browser, ATabClickEmptiesTheSelectionAndThePhotoUntilAPresetIsClicked) {
  clickTab(1);
  // -1 stands for no selection in the list, the info line and the photo alike. The loaded record
  // is left alone, so the name stays "Default" until a cell is clicked.
  EXPECT_EQ(presets()->cursor, -1);
  EXPECT_EQ(browser()->getInfoLine()->index, -1);
  EXPECT_EQ(browser()->getDesignerPhoto()->designerId, -1);
  EXPECT_STREQ(state->activeWorking->name, "Default") << "no preset is loaded";
  clickCell(presets(), 4);
  EXPECT_EQ(browser()->getDesignerPhoto()->designerId, 0);
  EXPECT_STREQ(state->activeWorking->name, "CompressMed2");
  EXPECT_TRUE(wrapper.isBrowserOpen()) << "a click loads and keeps the browser open";
}

TEST_F(Browser, AGroupClickSelectsItWithoutLoadingAndAPresetInAnotherBankLeavesThreeSteps) {
  clickCell(groups(), 2);  // Drums
  EXPECT_EQ(state->selection.group, 2);
  EXPECT_EQ(state->selection.index, 0) << "the state's index is not changed";
  EXPECT_STREQ(state->activeWorking->name, "Default");
  EXPECT_EQ(presets()->cursor, -1);
  clickCell(presets(), 1);
  // A copy, since the state's own selection changes with the clicks that follow. The last check
  // compares against it after the undo.
  const KRVPresetSelection drums = state->selection;
  clickTab(1);                                // Designer: the state follows the bank at once
  // The value 0 undoes. The state is back at the Drums preset while the browser still lists the
  // Designer bank, so the next click has to bring bank kind, group and preset over together.
  wrapper.controlChanged(kTagUndoRedo, 0.0);  // undone behind the browser, which still shows Designer
  ASSERT_EQ(state->selection.bankKind, kKRVCategoryBank);
  const int32_t before = steps();
  clickCell(presets(), 5);
  EXPECT_EQ(steps(), (before + 3) & kKRVUndoRingMask) << "bank kind, group, preset";
  EXPECT_EQ(state->selection.bankKind, kKRVDesignerBank);
  EXPECT_EQ(state->selection.group, 0);
  EXPECT_EQ(state->selection.index, 5);
  // Each part was a step of its own, so it takes three undos to return to the saved selection.
  for (int k = 0; k < 3; ++k) wrapper.controlChanged(kTagUndoRedo, 0.0);
  EXPECT_TRUE(state->selection == drums);
}

TEST_F(Browser, ADoubleClickLoadsAndCloses) {
  clickCell(presets(), 7, true);
  EXPECT_STREQ(state->activeWorking->name, "SlowLim");
  EXPECT_FALSE(wrapper.isBrowserOpen());
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 630, 327}));
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "SlowLim");
}

TEST_F(Browser, AClickBesideTheCellsOrThePhotoClosesAndALaterClickDoesNot) {
  const struct {
    const char* where;
    double x, y;  // in the popup
  } beside[] = {{"below the last group", 100, 230},
                {"between the list and its bar", 200 - 17, 100},
                {"beside the photo", 10, 300},
                {"below a short group's presets", 300, 300}};
  for (const auto& c : beside) {
    SCOPED_TRACE(c.where);
    // Each click of the loop closes the browser, so it has to be opened again for the next case.
    openBrowser();
    // Point (300, 300) would hit a cell in the full list: (300 - 35) / 20 lands in row 13 of the
    // first column. Only a group with fewer rows leaves it empty.
    if (std::string(c.where) == "below a short group's presets") clickCell(groups(), 5);  // Strings: a few presets
    click(c.x, c.y + KRVEditorBandHeight);
    EXPECT_FALSE(wrapper.isBrowserOpen());
  }
  openBrowser();
  clickCell(presets(), 0);
  EXPECT_TRUE(wrapper.isBrowserOpen()) << "no note of an earlier click is left";
}

TEST_F(Browser, ShiftAndTheWheelLoadTheNeighbourAndKeepItInView) {
  // With 17 rows visible, cell 16 is the last one in view at offset 0. The next one ends at 35 +
  // 18 * 20 = 395 and can only be shown by scrolling.
  clickCell(presets(), 16);
  ASSERT_EQ(presets()->getOffsetY(), 0);
  wheel(300, 200 + KRVEditorBandHeight, -1.0f, kKRVButtonShift);
  EXPECT_EQ(state->selection.index, 17);
  EXPECT_STREQ(state->activeWorking->name, "Room Ambience");
  EXPECT_EQ(presets()->cursor, 17);
  const KRVRect& cell = presets()->getItem(17).rect;
  EXPECT_LE(cell.bottom + presets()->getOffsetY(), presets()->getListRect().bottom) << "scrolled into view";
  EXPECT_GT(presets()->getScrollPosition(), 0);
  wheel(300, 200 + KRVEditorBandHeight, 1.0f, kKRVButtonShift);
  EXPECT_EQ(state->selection.index, 16);
  clickCell(presets(), 0);
  wheel(300, 100 + KRVEditorBandHeight, 1.0f, kKRVButtonShift);
  EXPECT_EQ(state->selection.index, 0) << "the first cell stays";
  EXPECT_STREQ(state->activeWorking->name, "Default");
}

TEST_F(Browser, MyPresetsLaysTheColumnOverThePhotoAndItsLineOpensTheFolder) {
  // The files have to be there before the tab is clicked, because the change to My presets scans
  // the folder. Both hold the same blob, so the name "Warm" seen after loading comes from the
  // file's name.
  PresetTestEnvironment::writeFile(presetRoot() / "Mixing" / "Warm.krv",
                                   blobbytes::presetBlob(*state, *state->activeWorking));
  PresetTestEnvironment::writeFile(presetRoot() / "Root.krv", blobbytes::presetBlob(*state, *state->activeWorking));
  clickTab(2);
  // Without the photo the column reaches down to 386 instead of 246, which gives 17 visible rows
  // instead of ten.
  EXPECT_EQ(groups()->getRect(), (KRVRect{0, 31, 200, 386}));
  EXPECT_EQ(browser()->getDesignerPhoto()->getRect(), (KRVRect{0, 0, 0, 0})) << "the photo hidden";
  EXPECT_EQ(groups()->getRowsVisible(), 17);
  EXPECT_EQ(groups()->getHighlightColor(), (KRVColor{49, 139, 119, 255}));
  clickCell(presets(), 1);  // All: Root, Warm
  EXPECT_STREQ(state->activeWorking->name, "Warm");
  EXPECT_EQ(std::string(browser()->getInfoLine()->getTooltipPath()), (presetRoot() / "Mixing" / "Warm.krv").string());
  clickPopup(browser()->getInfoRect());
  ASSERT_EQ(opened.size(), 1u);
  // The line opens the root of the presets, even though the selected preset lies in the Mixing
  // folder below it.
  EXPECT_EQ(opened[0], presetRoot().string());

  // Closed and opened again on "My presets": the column over the photo's place at once.
  clickBand(wrapper.getLayout().nameField);
  openBrowser();
  EXPECT_EQ(groups()->getRect(), (KRVRect{0, 31, 200, 386}));
  EXPECT_EQ(presets()->cursor, 1);
}

// "All" of My presets scrolled to its last rows, with a preset selected;
// a click on another group, or on another bank's tab, shows that list from
// its first row, though it scrolls too.
TEST_F(Browser, AGroupOrTabClickShowsItsListFromTheFirstRow) {
  const std::vector<uint8_t> blob = blobbytes::presetBlob(*state, *state->activeWorking);
  char name[16];
  for (int k = 0; k < 100; ++k) {
    std::snprintf(name, sizeof name, "p%03d.krv", k);
    PresetTestEnvironment::writeFile(presetRoot() / name, blob);
    // 100 files in the root and 60 in Mixing make 160 for All, or 80 rows. Mixing alone needs 30
    // rows and the factory list 22, both more than the 17 that show.
    if (k < 60) PresetTestEnvironment::writeFile(presetRoot() / "Mixing" / name, blob);
  }
  // The clicks are stored as functions, because each has to happen only after the common part has
  // scrolled the list to its end.
  const struct {
    const char* what;
    std::function<void()> click;
    int32_t items;
  } cases[] = {{"a group click", [&] { clickCell(groups(), 1); }, 60}, {"a tab click", [&] { clickTab(0); }, 43}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clickTab(2);
    clickCell(groups(), 0);  // All: 160 presets in 80 rows
    clickCell(presets(), 3);
    // More notches than the way needs if each moves 0.02 as in the factory list, where 50 reach
    // the end. The position has to stop at exactly 1.
    for (int notch = 0; notch < 60; ++notch) wheel(300, 200 + KRVEditorBandHeight, -1.0f);
    ASSERT_EQ(presets()->getScrollPosition(), 1.0) << "scrolled to the end";
    c.click();
    ASSERT_EQ(presets()->getItemCount(), c.items);
    // A list that fits would sit at offset 0 anyway, and the checks below would prove nothing.
    ASSERT_GT(presets()->getRowsNeeded(), presets()->getRowsVisible()) << "a list that scrolls";
    EXPECT_EQ(presets()->getScrollPosition(), 0.0);
    EXPECT_EQ(presets()->getOffsetY(), 0.0) << "row 0 at the top";
    EXPECT_EQ(presets()->getThumbRect().top, presets()->getScrollBarRect().top);
  }
}

TEST_F(Browser, ThePhotoOpensTheMakersPageAndAfterARestoreNoPresetIsSelected) {
  const KRVRect& photo = browser()->getDesignerPhoto()->getPhotoRect();
  clickPopup(photo, kKRVButtonRight);
  EXPECT_TRUE(opened.empty()) << "a right click does nothing";
  clickPopup(photo);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://halcyra.example/");
  EXPECT_TRUE(wrapper.isBrowserOpen());

  uint8_t* blob = nullptr;
  // The chunk is allocated for the caller, who frees it with delete[] once it has been read back.
  const int32_t size = state->buildStateChunk(&blob);
  ASSERT_TRUE(state->readStateChunk(blob, uint32_t(size)));
  delete[] blob;
  // Stands for the host's refresh after a restore. The browser is still open, and it has to drop
  // its selection although the restored state is the one just saved.
  wrapper.setParameterFromHost(kTagRefreshAll, 1.0);
  EXPECT_EQ(presets()->cursor, -1);
  EXPECT_EQ(browser()->getDesignerPhoto()->designerId, -1);
}
