// The bar's commands on the mastering panel, through its own controls where
// a user would use them: previous and next, undo and redo, the A/B switch
// and copy, the about box with the configuration menu, and the
// notifications the bar follows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ABCompPresetBarControl.h"
#include "BarWrapper.h"
#include "KRVConfigMenu2waySwitch.h"
#include "KRVConfigMenuGroupSwitch.h"
#include "KRVGuiCommandTag.h"
#include "KRVViewContainer.h"
#include "PresetBarConfigMenu.h"
#include "PresetBarNameControl.h"
#include "PresetBarNudgeControl.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenuHandler.h"
#include "QuillonHXEditor.h"

namespace {

// Clicks, wheels and sends commands to an opened preset bar, then compares what the shared preset
// state holds with what the bar shows. A test acts through the mouse or through controlChanged and
// setParameterFromHost, and reads the outcome back from the state, the controller or the wrapper.
// The steps inside a test build on one another, so moving one changes what the later checks start
// from.
class BarCommands : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
  }
  const KRVPresetBarLayout& bar() { return wrapper.getLayout(); }
  // The nudge and undo/redo arrows: the left half (previous, undo) or the right.
  void arrow(const KRVRect& control, bool right) {
    // The click lands 10 units to one side of the centre, halfway down. For undo/redo at (310, 25,
    // 370, 53) the centre is (340, 39), so undo is clicked at x 330 and redo at x 350.
    const double cx = (control.left + control.right) / 2, cy = (control.top + control.bottom) / 2;
    click(right ? cx + 10 : cx - 10, cy);
  }
  // This is a position in the undo ring, not a count: it wraps, so an expected later value has to
  // be masked.
  int32_t steps() const { return state->ringNewest; }
  const char* shownName() { return wrapper.getNameField()->getNameText(); }
  // The cast is unchecked, so this holds only while the fixture's editor is a QuillonHXEditor.
  QuillonHXEditor* panel() { return static_cast<QuillonHXEditor*>(wrapper.getEditor()); }
  bool aboutShown() { return wrapper.hasViewContainer(panel()->getAboutContainer(), false); }
};

}  // namespace

TEST_F(BarCommands, PreviousOnTheFirstEntryReloadsItAndLeavesNoStep) {
  controller.setParameter(3, 0.91);
  ASSERT_STREQ(shownName(), "Default *");
  // Taken after the edit, so a step recorded by the edit itself is not counted against the arrow.
  const int32_t before = steps();
  arrow(bar().nudgeArrows, false);
  EXPECT_EQ(state->selection.index, 0);
  EXPECT_EQ(*state->activeModified, 0) << "loaded and applied again";
  EXPECT_STREQ(shownName(), "Default");
  EXPECT_EQ(steps(), before) << "the selection did not change";
}

TEST_F(BarCommands, PreviousAfterAPasteLoadsTheFirstEntryAsOneStep) {
  clickBand(bar().copy);
  clickBand(bar().paste);
  ASSERT_EQ(state->selection.index, -1);
  const int32_t before = steps();
  arrow(bar().nudgeArrows, false);
  EXPECT_EQ(state->selection.index, 0);
  // The mask carries the expected index past the end of the ring, where the plain sum would be out
  // of range.
  EXPECT_EQ(steps(), (before + 1) & kKRVUndoRingMask);
  EXPECT_STREQ(shownName(), "Default");
}

TEST_F(BarCommands, TheNudgeValueSplitsAtOneHalf) {
  const struct {
    double value;
    int32_t index;
  } cases[] = {{1.0, 1}, {1.0, 2}, {0.50001, 3}, {0.5, 2}, {0.0, 1}, {-3.0, 0}};
  // The cases form one walk, 0 to 1, 2, 3, 2, 1 and 0: each index depends on the row before, so
  // rows cannot be reordered alone. The walk ends on 0, where the arrow clicks below begin.
  for (const auto& c : cases) {
    wrapper.controlChanged(kTagPresetNudge, c.value);
    EXPECT_EQ(state->selection.index, c.index) << c.value;
  }
  arrow(bar().nudgeArrows, true);
  arrow(bar().nudgeArrows, true);
  EXPECT_EQ(state->selection.index, 2) << "the right arrow is next";
  EXPECT_STREQ(shownName(), "CompressLite2");
}

TEST_F(BarCommands, UndoAndRedoArrowsWalkTheRingAndTheNameFollowsTheValues) {
  arrow(bar().nudgeArrows, true);
  arrow(bar().nudgeArrows, true);
  ASSERT_STREQ(shownName(), "CompressLite2");
  arrow(bar().undoRedo, false);
  EXPECT_EQ(state->selection.index, 1);
  EXPECT_STREQ(shownName(), "CompressLite1") << "refreshed by the applied values";
  arrow(bar().undoRedo, false);
  EXPECT_STREQ(shownName(), "Default");
  arrow(bar().undoRedo, true);
  EXPECT_STREQ(shownName(), "CompressLite1");
  // The ring stands on CompressLite1 with a step on either side, so "Default" can only come from
  // undo; a redo would show CompressLite2.
  wrapper.controlChanged(kTagUndoRedo, 0.5);
  EXPECT_STREQ(shownName(), "Default") << "one half is undo";
}

TEST_F(BarCommands, TheABSwitchAppliesTheOtherSetupAndTheCopyGoesFromTheActiveOne) {
  controller.setParameter(8, 0.2);  // A edited
  clickBand(bar().abSwitch);
  ASSERT_EQ(state->activeWorking, &state->setupB.working);
  EXPECT_DOUBLE_EQ(controller.lastStoredValues()[8], double(state->setupB.working.values[8])) << "B's values sent";
  EXPECT_STREQ(shownName(), "Default") << "B is not modified";
  clickBand(bar().abCopy);  // from B onto A
  // The byte comparison spans the whole setup, so the working record, the loaded record and the
  // modified flag must all have been copied, not just the values.
  EXPECT_EQ(std::memcmp(&state->setupA, &state->setupB, sizeof state->setupA), 0);
  controller.setParameter(8, 0.7);  // B edited
  clickBand(bar().abSwitch);
  clickBand(bar().abCopy);  // from A onto B
  EXPECT_FLOAT_EQ(state->setupB.working.values[8], state->setupA.working.values[8]);
  // Equality alone would also hold if the copy had gone from B to A and put 0.7 in both; this
  // check rules that out.
  EXPECT_NE(state->setupB.working.values[8], 0.7f);
}

TEST_F(BarCommands, TheAboutBoxOpensTheMenuOnItsInfoAndItsTabsKeepItOpen) {
  click(332, 25 + KRVEditorBandHeight);  // the panel's name plate
  EXPECT_TRUE(aboutShown());
  ASSERT_TRUE(wrapper.isConfigOpen()) << "the menu opens with the about box";
  PresetBarConfigMenu* menu = wrapper.getConfigMenu();
  EXPECT_EQ(menu->getTabs()->getValue(), 1.0) << "on its plug-in information";
  // With the about box shown the menu is cut down to its tab strip; once the box is hidden it
  // takes its full area again.
  EXPECT_EQ(wrapper.getConfigContainer()->getViewSize(), menu->getTabStripArea());
  EXPECT_FALSE(menu->isTabSwitchPending());

  const KRVRect& globalTab = menu->getTabs()->getTab1Rect();
  clickPopup(globalTab);  // the menu's own tab hides the about box
  EXPECT_FALSE(aboutShown());
  EXPECT_TRUE(wrapper.isConfigOpen()) << "the menu's own switch leaves it open";
  EXPECT_EQ(wrapper.getConfigContainer()->getViewSize(), menu->getArea());

  clickPopup(menu->getTabs()->getTab2Rect());
  EXPECT_TRUE(aboutShown());
  EXPECT_TRUE(wrapper.isConfigOpen());
  click(100, 200 + KRVEditorBandHeight);  // the about box itself, beside its link
  EXPECT_FALSE(aboutShown());
  EXPECT_FALSE(wrapper.isConfigOpen()) << "a click on the box closes both";
}

TEST_F(BarCommands, ThePushedNotificationsRefreshWhatTheyName) {
  state->zoomPercent = 150;
  wrapper.setParameterFromHost(kTagZoomSetting, 0.15);
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.5);
  // The frame at zoom 1 is 630 by 327: 630 x 1.5 is 945, and 327 x 1.5 is 490.5, whose half is
  // dropped.
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 945, 490}));
  EXPECT_STREQ(wrapper.getZoomButton()->getLabel(), "150%");

  // Behind the bar's back: setup B made active and renamed.
  state->activeWorking = &state->setupB.working;
  // The three active pointers have to move together, or the name, the loaded record and the
  // modified flag would describe different setups.
  state->activeLoaded = &state->setupB.loaded;
  state->activeModified = &state->setupB.modified;
  std::strcpy(state->setupB.working.name, "Elsewhere");
  state->zoomPercent = 100;
  // One notification has to bring over the name, the A/B switch and the zoom, which still stands
  // at 1.5 from the step above.
  wrapper.setParameterFromHost(kTagRefreshAll, 1.0);
  EXPECT_STREQ(shownName(), "Elsewhere");
  EXPECT_EQ(wrapper.getABSwitch()->getValue(), 1.0);
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.0);

  wrapper.setParameterFromHost(kTagHints, 0.0);
  EXPECT_FALSE(wrapper.areHintsShown());
  EXPECT_EQ(wrapper.getConfigMenu()->getHintsSwitch()->getValue(), 0.0);
  wrapper.setParameterFromHost(kTagHints, 1.0);
  EXPECT_TRUE(wrapper.areHintsShown());
}

TEST_F(BarCommands, TagsWithoutACommandChangeNothing) {
  const KRVPresetSelection before = state->selection;
  const int32_t ring = steps();
  // Cleared once before the loop, so the check after it covers the notifications of every tag in
  // the list.
  wrapper.sent.clear();
  for (const int32_t tag :
       {krvGuiTag(50), krvGuiTag(55), krvGuiTag(56), krvGuiTag(0), krvGuiTag(60), krvGuiTag(2), krvGuiTag(-1), 3}) {
    SCOPED_TRACE(tag);
    wrapper.controlChanged(tag, 1.0);
    EXPECT_TRUE(state->selection == before);
    EXPECT_EQ(steps(), ring);
    EXPECT_FALSE(wrapper.isBrowserOpen() || wrapper.isConfigOpen());
  }
  EXPECT_TRUE(wrapper.sent.empty());
}

TEST_F(BarCommands, AZoomTagTakesThePendingButtonOrTheShownCornerElseNothing) {
  clickBand(bar().zoomButton);  // a plain click opens the menu and publishes with nothing pending
  EXPECT_TRUE(wrapper.getZoomMenuHandler()->isPopupOpen());
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.0);
  clickBand(bar().zoomButton);

  // A decoy: if the hidden corner were asked, the zoom would become 2.0 instead of the wheel's
  // 1.05.
  wrapper.getZoomCorner()->setZoom(2.0);
  wheel(30, 12, 1.0f);  // pending on the button, the corner not shown
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.05);
  moveTo(620, 317);
  wrapper.idle();  // the corner shows
  ASSERT_TRUE(wrapper.isCornerShown());
  wrapper.getZoomCorner()->setZoom(1.4);
  // Setting the button's zoom directly leaves nothing pending, so its 0.9 must lose to the
  // corner's 1.4.
  wrapper.getZoomButton()->setZoom(0.9);
  wrapper.controlChanged(kTagZoom, 0.0);
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.4) << "nothing pending on the button: the corner's";
}
