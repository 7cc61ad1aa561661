// The preset bar as the editor builds it at every open, on the mastering
// panel: its layout for four panel sizes, the controls with their tags,
// rectangles and tooltips, the popups and the order of their notifications
// and resize batches, the name plate and A/B buttons, the idle's fades, and
// the zoom corner.
#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "ABCompPresetBarControl.h"
#include "ABCopyPresetBarControl.h"
#include "BarWrapper.h"
#include "KRVConfigMenu2waySwitch.h"
#include "KRVCustomizableOptionMenu.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVGuiCommandTag.h"
#include "KRVKickButton.h"
#include "KRVViewContainer.h"
#include "PresetBarConfigMenu.h"
#include "PresetBarConfigMenuButton.h"
#include "PresetBarNameControl.h"
#include "PresetBarPresetMenu.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenuHandler.h"
#include "TkViewContainer.h"

namespace {

// Only the layout is asked of it.
class LayoutOnly : public KRVPresetBarEditor {
 public:
  // The stub overrides do nothing or answer false or null. The layout tests call only
  // computeLayout and getLayout on this class, so a null argument and no window are enough for
  // them.
  LayoutOnly() : KRVPresetBarEditor(nullptr) {}
  void setShowHints(bool) override {}
  bool openPresetFileDialog(const char*, const char*, const char*, const char*, char*) override { return false; }
  bool savePresetFileDialog(const char*, const char*, const char*, const char*, const char*, char*) override {
    return false;
  }
  void setZoom(double) override {}
  KRVViewContainer* createOverlayContainer(const KRVRect&) override { return nullptr; }
};

// One line of the table: the name padded on the right to 14 characters, then the rectangle as its
// stream operator prints it. "zoom button" has 11 characters and so gets three spaces. The width
// holds for the next output only, so the rectangle is not padded. The expected strings below
// depend on this spacing.
std::string row(const char* name, const KRVRect& r) {
  std::ostringstream line;
  line << std::left << std::setw(14) << name << r;
  return line.str();
}

// Computes the layout for a panel of w by h, without the band, and lists it as text, so that a
// failed comparison prints readable rectangles. The order of the rows is fixed: the size test
// patches single rows by index, such as 3 for the config button and 15 for the zoom corner. A new
// row belongs at the end, or those indices have to move with it.
std::vector<std::string> layoutTable(int32_t w, int32_t h) {
  LayoutOnly bar;
  bar.computeLayout(w, h);
  const KRVPresetBarLayout& l = bar.getLayout();
  return {row("zoom button", l.zoomButton),
          row("nudge arrows", l.nudgeArrows),
          row("name field", l.nameField),
          row("config button", l.configButton),
          row("save", l.save),
          row("copy", l.copy),
          row("paste", l.paste),
          row("A/B switch", l.abSwitch),
          row("A/B copy", l.abCopy),
          row("undo/redo", l.undoRedo),
          row("close zone 1", l.closeZone1),
          row("close zone 2", l.closeZone2),
          row("browser area", l.browserArea),
          row("config area", l.configArea),
          row("corner area", l.cornerArea),
          row("zoom corner", l.zoomCorner)};
}

// Each test starts with the editor already open. The base fixture has to be set up before open(),
// and the tests then drive the wrapper by clicks, pointer moves and idle ticks.
class PresetBar : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
  }
  const KRVPresetBarLayout& bar() { return wrapper.getLayout(); }
  // Attached means a direct child of the frame. The popup containers exist from the start, so
  // their parent, not a null check, tells whether they are shown.
  bool attached(KRVViewContainer* c) { return parentOf(c) == wrapper.getKRVFrame(); }
  // Every control of the band in the order it was added.
  std::vector<KRVBaseControl*> bandControls() { return controlsOf(wrapper.getBarContainer()); }
};

}  // namespace

// Two widths and two heights, each pair written as the changes against a table before it. What is
// not patched is thereby checked to stay where it was.
TEST(PresetBarLayout, FourPanelSizes) {
  const std::vector<std::string> mastering = {
      "zoom button   (0, -1, 60, 27)",     "nudge arrows  (62, -1, 122, 27)",  "name field    (128, 3, 366, 23)",
      "config button (601, -1, 631, 27)",  "save          (0, 25, 60, 53)",    "copy          (62, 25, 122, 53)",
      "paste         (124, 25, 184, 53)",  "A/B switch    (186, 25, 246, 53)", "A/B copy      (248, 25, 308, 53)",
      "undo/redo     (310, 25, 370, 53)",  "close zone 1  (367, -1, 600, 27)", "close zone 2  (371, 25, 631, 53)",
      "browser area  (0, 52, 630, 327)",   "config area   (0, 52, 630, 327)",  "corner area   (0, 52, 630, 327)",
      "zoom corner   (610, 255, 630, 275)"};
  // The right-hand parts follow the width: the config button runs from w - 29 to w + 1, here 601
  // to 631, and close zone 1 fills the gap from 367 to one short of it, 600. The popup areas are
  // in frame coordinates, from 52 to 52 + 275 = 327, while the zoom corner is in panel
  // coordinates, the last 20 by 20 of 630 by 275.
  EXPECT_EQ(layoutTable(630, 275), mastering);

  // 140 more rows of panel move only the bottoms of the three areas, 52 + 415 = 467, and the zoom
  // corner, 415 - 20 = 395. The band itself does not depend on the height.
  std::vector<std::string> open = mastering;
  open[12] = "browser area  (0, 52, 630, 467)";
  open[13] = "config area   (0, 52, 630, 467)";
  open[14] = "corner area   (0, 52, 630, 467)";
  open[15] = "zoom corner   (610, 395, 630, 415)";
  EXPECT_EQ(layoutTable(630, 415), open);

  // At width 400 the config button starts at 400 - 29 = 371, which leaves close zone 1 just 367 to
  // 370. The buttons on the left keep their places, so this is close to the narrowest panel on
  // which the zone still has a width.
  std::vector<std::string> plain = mastering;
  plain[3] = "config button (371, -1, 401, 27)";
  plain[10] = "close zone 1  (367, -1, 370, 27)";
  plain[11] = "close zone 2  (371, 25, 401, 53)";
  plain[12] = "browser area  (0, 52, 400, 327)";
  plain[13] = "config area   (0, 52, 400, 327)";
  plain[14] = "corner area   (0, 52, 400, 327)";
  plain[15] = "zoom corner   (380, 255, 400, 275)";
  EXPECT_EQ(layoutTable(400, 275), plain);

  // Width and height change together here: 420 - 29 = 391 for the config button and 52 + 415 = 467
  // for the areas. It starts from the 400 table, so all the rows that follow the width are patched
  // again.
  std::vector<std::string> plainOpen = plain;
  plainOpen[3] = "config button (391, -1, 421, 27)";
  plainOpen[10] = "close zone 1  (367, -1, 390, 27)";
  plainOpen[11] = "close zone 2  (371, 25, 421, 53)";
  plainOpen[12] = "browser area  (0, 52, 420, 467)";
  plainOpen[13] = "config area   (0, 52, 420, 467)";
  plainOpen[14] = "corner area   (0, 52, 420, 467)";
  plainOpen[15] = "zoom corner   (400, 395, 420, 415)";
  EXPECT_EQ(layoutTable(420, 415), plainOpen);

  // A size below the fixed parts still gives ordered rectangles.
  LayoutOnly tiny;
  // With w = -10 and h = -20 the browser area would run from 0 to -10 and from 52 to 32, and its
  // sides are swapped into order. Close zone 1 would run from 367 to -10 - 29 - 1 = -40 and comes
  // out as -40 to 367.
  tiny.computeLayout(-10, -20);
  EXPECT_EQ(tiny.getLayout().browserArea, (KRVRect{-10, 32, 0, 52}));
  EXPECT_EQ(tiny.getLayout().closeZone1, (KRVRect{-40, -1, 367, 27}));
}

TEST_F(PresetBar, TheBandHoldsItsControlsWithTheirTagsRectanglesAndTooltips) {
  struct Expected {
    int32_t tag;
    KRVRect rect;
    const char* tooltip;
  };
  // In the order in which the controls are added to the band, which the comparison below relies
  // on. The second entry is the zoom menu's handler: a strip one unit wide right of the zoom
  // button that shares its tag, so a lookup by tag alone cannot tell the two apart.
  const Expected expected[] = {
      {kTagZoom, bar().zoomButton,
       "Scroll this percentage up or down to change the GUIs zoom factor. Double click to reset its state to the "
       "default size (100%)"},
      {kTagZoom, {61, -1, 62, 27}, ""},
      {kTagSave, bar().save, "Click to save current setup as a *.krv preset file"},
      {kTagPresetName, bar().nameField,
       "Click to see the pop-up menu of all the presets in the currently loaded bank / Right-Click to edit the "
       "current preset name"},
      {kTagPresetNudge, bar().nudgeArrows, "Click the left/right arrow to switch the prev/next preset from the list"},
      {kTagUndoRedo, bar().undoRedo, "Click the left/right arrow to undo/redo action"},
      {kTagCopy, bar().copy, "Click to copy the current preset to clipboard"},
      {kTagPaste, bar().paste, "Click to paste the preset from clipboard"},
      {kTagABSwitch, bar().abSwitch, "Click to switch between A and B setups"},
      {kTagABCopy, bar().abCopy, "Click to copy settings between A and B setups"},
      {kTagConfigMenu, bar().configButton, "Click to open configuration menu"},
      {kTagClosePopups, bar().closeZone1, ""},
      {kTagClosePopups, bar().closeZone2, ""},
  };
  const std::vector<KRVBaseControl*> controls = bandControls();
  // An assertion that ends the test, because the loop indexes the expected table by the position
  // of the control and would read past its end if the band held more.
  ASSERT_EQ(controls.size(), std::size(expected));
  for (size_t k = 0; k < controls.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(controls[k]->getTag(), expected[k].tag);
    EXPECT_EQ(controls[k]->getRect(), expected[k].rect);
    // A control without a tooltip may give null or an empty text; both count as "" here, and the
    // string comparison never gets a null.
    EXPECT_STREQ(controls[k]->getTooltipText() ? controls[k]->getTooltipText() : "", expected[k].tooltip);
  }
  PresetBarScaleOptionMenuHandler* handler = wrapper.getZoomMenuHandler();
  // The link between button and handler has to hold in both directions: the button reaches the
  // handler to open the menu, and the handler knows the button it belongs to.
  EXPECT_EQ(handler->getZoomButton(), wrapper.getZoomButton());
  EXPECT_EQ(wrapper.getZoomButton()->getOptionMenuHandler(), handler);
  EXPECT_EQ(handler->getMenu()->getItemCount(), 11);
  EXPECT_TRUE(wrapper.getABCopy()->isCopyFromA());
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Default") << "the active preset's name";
  EXPECT_EQ(wrapper.getNameField()->getValue(), 0.0) << "the browser starts closed";
  EXPECT_EQ(wrapper.getConfigButton()->getValue(), 0.0);
  EXPECT_STREQ(wrapper.getZoomCorner()->getTooltipText(), "Drag to change the GUIs zoom factor");
  // The three popup containers are built when the editor opens but stay out of the frame until
  // they are shown. Only the band's container is in it from the start.
  for (KRVViewContainer* popup :
       {wrapper.getBrowserContainer(), wrapper.getConfigContainer(), wrapper.getCornerContainer()})
    EXPECT_FALSE(attached(popup));
  EXPECT_TRUE(attached(wrapper.getBarContainer()));
}

TEST_F(PresetBar, TheBrowserOpensAfterThePanelGrewAndClosesBeforeItShrinks) {
  // Opening the editor may have sent notifications already; clearing them makes the list below
  // hold those of this click alone.
  wrapper.sent.clear();
  clickBand(bar().nameField);
  ASSERT_TRUE(wrapper.isBrowserOpen());
  EXPECT_EQ(wrapper.sentIndices(), (std::vector<int32_t>{kTagBrowserOpened}));
  // The panel grows by 140 rows, from 275 to 415.
  EXPECT_EQ(wrapper.panelResizes.back(), (KRVRect{0, 0, 630, 415})) << "the panel grew before it was shown";
  EXPECT_TRUE(attached(wrapper.getBrowserContainer()));
  // The resize batch stays open as long as the popup does and ends with the closing click. The
  // checks below depend on that pairing: a batch left open would hold back the frame's new size.
  EXPECT_TRUE(wrapper.isResizeBatchOpen());
  EXPECT_EQ(wrapper.getNameField()->getValue(), 1.0);

  wrapper.sent.clear();
  clickBand(bar().nameField);
  EXPECT_FALSE(wrapper.isBrowserOpen());
  EXPECT_FALSE(attached(wrapper.getBrowserContainer()));
  EXPECT_FALSE(wrapper.isResizeBatchOpen());
  EXPECT_EQ(wrapper.sentIndices(), (std::vector<int32_t>{kTagBrowserClosed}));
  EXPECT_EQ(wrapper.panelResizes.back(), (KRVRect{0, 0, 630, 275}));
  // The frame is the band's 52 rows plus the panel: 52 + 275 = 327.
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 630, 327})) << "applied at once: the batch had ended";
  EXPECT_EQ(wrapper.getNameField()->getValue(), 0.0);
}

TEST_F(PresetBar, TheConfigurationMenuTellsBeforeItOpensAndAfterItClosed) {
  // Changed before the click, because the hints switch has to show the setting once the menu is
  // open. It is global to the process, so the test puts it back to 1 at its end for the tests that
  // run after it.
  gHintsSetting = 0;
  wrapper.sent.clear();
  clickBand(bar().configButton);
  ASSERT_TRUE(wrapper.isConfigOpen());
  EXPECT_EQ(wrapper.sentIndices(), (std::vector<int32_t>{kTagConfigOpening}));
  EXPECT_TRUE(wrapper.isResizeBatchOpen());
  EXPECT_EQ(wrapper.getConfigButton()->getValue(), 1.0);
  EXPECT_EQ(wrapper.getConfigMenu()->getHintsSwitch()->getValue(), 0.0) << "the process-wide hints setting";

  wrapper.sent.clear();
  clickBand(bar().configButton);
  EXPECT_FALSE(wrapper.isConfigOpen());
  // The order matters here: the about page is told to hide first, and the closing is announced
  // last.
  EXPECT_EQ(wrapper.sentIndices(), (std::vector<int32_t>{kTagHideAbout, kTagConfigClosed}));
  EXPECT_FALSE(wrapper.isResizeBatchOpen());
  EXPECT_EQ(wrapper.getConfigButton()->getValue(), 0.0);
  gHintsSetting = 1;
}

TEST_F(PresetBar, OnePopupAtATimeAndTheCloseZonesCloseWhateverIsOpen) {
  clickBand(bar().configButton);
  clickBand(bar().nameField);
  EXPECT_FALSE(wrapper.isConfigOpen()) << "the name field closes the menu first";
  EXPECT_TRUE(wrapper.isBrowserOpen());
  clickBand(bar().configButton);
  EXPECT_FALSE(wrapper.isBrowserOpen());
  EXPECT_TRUE(wrapper.isConfigOpen());
  // Four cases: each of the two zones against the browser and against the menu. The first pass
  // starts with the menu still open from above, so the click on the name field also has to swap
  // one popup for the other.
  for (const KRVRect zone : {bar().closeZone1, bar().closeZone2}) {
    for (const bool browser : {true, false}) {
      SCOPED_TRACE(browser ? "browser" : "menu");
      if (browser) {
        // The name field and the config button toggle their popups, so a click is made only if the
        // popup is closed. Without the check it could close the one the case needs.
        if (!wrapper.isBrowserOpen()) clickBand(bar().nameField);
      } else if (!wrapper.isConfigOpen()) {
        clickBand(bar().configButton);
      }
      clickBand(zone);
      EXPECT_FALSE(wrapper.isBrowserOpen());
      EXPECT_FALSE(wrapper.isConfigOpen());
      EXPECT_FALSE(wrapper.isResizeBatchOpen());
      clickBand(zone);  // nothing open: nothing happens
      EXPECT_FALSE(wrapper.isBrowserOpen() || wrapper.isConfigOpen());
    }
  }
}

TEST_F(PresetBar, TheNamePlateShowsTheActiveNameAndItsModifiedMark) {
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Default");
  EXPECT_FALSE(wrapper.getNameField()->isModified());
  // The change goes through the controller and not straight to the wrapper, so that both the
  // modified flag and the echo that refreshes the name plate take part.
  controller.setParameter(3, 0.93);  // a user change of a stored slot, echoed into the editor
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Default *");
  EXPECT_TRUE(wrapper.getNameField()->isModified());
  // Written straight into the record, which notifies nobody. The plate keeps the old text until
  // something makes it read the name again, and the next two calls show which parameter does so.
  std::strcpy(state->activeWorking->name, "Renamed");
  wrapper.parameterChanged(20, 0.5);  // a slot that is not stored: no refresh
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Default *");
  wrapper.parameterChanged(kTagPresetSnapshot, 1.0);
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Renamed") << "the snapshot makes it the loaded record";
  EXPECT_EQ(*state->activeModified, 0);

  // Without a preset state there is no record to name, and the plate falls back to "Current".
  wrapper.setPresetState(nullptr);
  wrapper.updatePresetName();
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Current");
}

TEST_F(PresetBar, TheABButtonsFollowTheActiveSetup) {
  clickBand(bar().abSwitch);
  // The active setup is a pointer to the working record of A or B, so comparing addresses shows
  // which one is in use even while both hold equal values.
  EXPECT_EQ(state->activeWorking, &state->setupB.working);
  EXPECT_EQ(wrapper.getABSwitch()->getValue(), 1.0);
  EXPECT_FALSE(wrapper.getABCopy()->isCopyFromA()) << "the copy goes from B to A now";
  clickBand(bar().abSwitch);
  EXPECT_EQ(state->activeWorking, &state->setupA.working);
  EXPECT_TRUE(wrapper.getABCopy()->isCopyFromA());
}

TEST_F(PresetBar, TheIdleFadesHighlightsAndRedrawsTheOpenBrowser) {
  clickBand(bar().copy);
  clickBand(bar().paste);
  // Positions 6 and 7 in the order of adding, as the table of the band test lists them. The casts
  // are unchecked, so a control inserted before them would make these pointers wrong without any
  // error.
  auto* copy = static_cast<PresetBarBasicControl*>(bandControls()[6]);
  auto* paste = static_cast<PresetBarBasicControl*>(bandControls()[7]);
  moveTo(500, 300);  // off both
  // Makes sure that there is something to fade. Otherwise the checks after the loop would pass on
  // a button that was never lit.
  ASSERT_TRUE(copy->isPressed() || copy->getHoverCountdown() > 0);
  // Exactly the length of the countdown: after that many ticks the highlight has to be gone, with
  // no tick to spare.
  for (int tick = 0; tick < PresetBarBasicControl::kHoverTicks; ++tick) wrapper.idle();
  for (PresetBarBasicControl* button : {copy, paste}) {
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->getHoverCountdown(), 0);
  }
}

TEST_F(PresetBar, TheZoomCornerShowsUnderTheMouseAndDragsTheZoom) {
  // The corner lies at (610, 255)..(630, 275) of the panel, 52 lower in the frame.
  moveTo(620, 317);
  // The idle tick shows and hides the corner by polling the pointer, so each move needs a tick
  // before its effect can be checked. In the frame the corner covers (610, 307) to (630, 327), and
  // (620, 317) is its middle.
  wrapper.idle();
  EXPECT_TRUE(wrapper.isCornerShown());
  EXPECT_TRUE(attached(wrapper.getCornerContainer()));
  moveTo(300, 200);
  wrapper.idle();
  EXPECT_FALSE(wrapper.isCornerShown()) << "away from the corner it goes";

  // The grip shows under the mouse, and a press on it starts the drag.
  moveTo(620, 317);
  wrapper.idle();
  // The grip is already shown when the press comes, and the next tick finds the drag running. Each
  // step needs its own tick, in this order.
  press(620, 317);
  wrapper.idle();
  ASSERT_TRUE(wrapper.isCornerDragRunning());
  // Dragging to 1.1 times the start on x: 1 + 0.1 x 1.02.
  moveTo(682, 317, kKRVButtonLeft);
  wrapper.idle();
  EXPECT_NEAR(wrapper.getRequestedZoom(), 1.102, 1e-9);
  EXPECT_EQ(state->zoomPercent, 110);
  EXPECT_STREQ(wrapper.getZoomButton()->getLabel(), "110%");
  // The factor is taken against the start of the drag, so a tick without a move must not apply it
  // a second time.
  wrapper.idle();
  EXPECT_NEAR(wrapper.getRequestedZoom(), 1.102, 1e-9) << "the pointer did not move: the zoom stays";
  // Back to half the start: 1 - 0.5 x 0.9 = 0.55, limited to 0.7.
  moveTo(310, 317, kKRVButtonLeft);
  wrapper.idle();
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 0.7);
  EXPECT_STREQ(wrapper.getZoomCorner()->getLabel(), "70%");
  release(310, 317);
  wrapper.idle();
  EXPECT_FALSE(wrapper.isCornerDragRunning());

  // The drag ended at 0.7. The zoom goes back to 1 before the browser is opened and the grip's new
  // place is computed from the unscaled panel.
  wrapper.setZoom(1.0);
  clickBand(bar().nameField);
  moveTo(620, 317 + 140);  // the corner of the grown panel
  wrapper.idle();
  EXPECT_FALSE(wrapper.isCornerShown()) << "not while a popup is open";
}

// A press elsewhere keeps its button down all the way into the corner:
// pressed on Wet, dragged down-right onto the grip, resting there for ticks
// and released on it. The grip shows, but the zoom and its stored default stay.
TEST_F(PresetBar, ADragFromAKnobThroughTheCornerLeavesTheZoomAlone) {
  state->setZoom(1.0);
  // The default zoom is global to the process and may have been changed by an earlier test, so it
  // is compared with its value at the start and not with a fixed number.
  const int32_t percent = gDefaultZoomPercent;
  std::vector<KRVPoint> path;
  for (int step = 0; step <= 8; ++step) path.push_back({544 + 9.5 * step, 253 + 8.0 * step});  // to (620, 317)
  path.push_back({628, 325});
  press(path.front().x, path.front().y);
  // The button is held in each move, and a tick follows each one, so the corner is polled at every
  // point of the path, the last two of which lie on the grip.
  for (const KRVPoint& p : path) {
    moveTo(p.x, p.y, kKRVButtonLeft);
    wrapper.idle();
    EXPECT_FALSE(wrapper.isCornerDragRunning()) << p;
  }
  EXPECT_TRUE(wrapper.isCornerShown()) << "the grip is there to be taken";
  for (int tick = 0; tick < 5; ++tick) wrapper.idle();
  release(628, 325);
  wrapper.idle();
  EXPECT_FALSE(wrapper.isCornerDragRunning());
  EXPECT_EQ(wrapper.getRequestedZoom(), 1.0);
  EXPECT_EQ(state->zoomPercent, 100);
  EXPECT_EQ(gDefaultZoomPercent, percent) << "nothing stored as the default";
  EXPECT_STREQ(wrapper.getZoomButton()->getLabel(), "100%");

  // The next press that does begin on the grip drags.
  press(628, 325);
  wrapper.idle();
  EXPECT_TRUE(wrapper.isCornerDragRunning());
  release(628, 325);
}

// The zoom menu lies where the press that opened it was, not where the idle
// tick last polled the pointer (here far down the panel): for a press at each
// corner of the zoom button, at two zooms, it opens under the button, inside
// the panel that its layer shows over, and so inside the frame.
TEST_F(PresetBar, TheZoomMenuOpensUnderItsButtonForAPressAtEachCorner) {
  PresetBarScaleOptionMenuHandler* handler = wrapper.getZoomMenuHandler();
  // (0, -1, 60, 27): the band starts at y 0, and Save lies over the button's last rows.
  const KRVRect& button = bar().zoomButton;
  // Half a unit inside each edge, where the button can be hit: y 0.5 to 24.5, as Save starts at
  // 25, and x 0.5 to 59.5.
  const double top = 0.5, bottom = bar().save.top - 0.5;
  const KRVPoint corners[] = {
      {button.left + 0.5, top}, {button.right - 0.5, top}, {button.left + 0.5, bottom}, {button.right - 0.5, bottom}};
  for (double zoom : {1.0, 2.0}) {
    wrapper.setZoom(zoom);
    for (const KRVPoint& corner : corners) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << " at " << corner);
      // A tick with the pointer far away, just before the click. If the menu were placed by the
      // last polled position it would open near (600, 300), and the comparison below would fail.
      moveTo(600, 300);
      wrapper.idle();
      click(corner.x, corner.y);
      ASSERT_TRUE(handler->isPopupOpen());
      const KRVRect m = handler->getMenuRect();  // in the panel's coordinates
      // The width is 200 and the height 228: eleven rows of 20 and a margin of 4 above and below.
      // The rectangle is the same for all corners and both zooms, since it is in unscaled panel
      // coordinates.
      EXPECT_EQ(m, (KRVRect{1, 2, 201, 230}));
      EXPECT_GE(m.left, 0);
      EXPECT_GE(m.top, 0);
      EXPECT_LE(m.right, 630);
      EXPECT_LE(m.bottom, 275);
      const KRVRect frameSize = wrapper.frameSize();
      // The menu's bottom in the frame is 230 + 52 = 282, times the zoom: 282 of 327 at 1 and 564
      // of 654 at 2.
      EXPECT_LE((m.bottom + KRVEditorBandHeight) * zoom, frameSize.bottom);
      clickBand(button);
      EXPECT_FALSE(handler->isPopupOpen());
    }
  }

  // A menu that would reach past the panel's right edge moves back inside.
  auto* edge = new KRVCustomizableOptionMenuPackageHandler({610, 25, 630, 53});
  edge->setPlacement(kKRVPopupBelow);
  for (int row = 0; row < 11; ++row) edge->getMenu()->addItem("row", row + 1);
  wrapper.getBarContainer()->addControl(edge);
  // The loop above ended at zoom 2.
  wrapper.setZoom(1.0);
  click(620, 40);
  ASSERT_TRUE(edge->isPopupOpen());
  EXPECT_EQ(edge->getMenuRect(), (KRVRect{430, 2, 630, 230})) << "below the strip, its right edge the panel's";
}

// The menu's catchers cover only the panel: a click on the bar outside the
// menu closes it, and so does opening the browser; no zoom changes.
TEST_F(PresetBar, AClickOnTheBarOrOpeningTheBrowserClosesTheZoomMenu) {
  PresetBarScaleOptionMenuHandler* handler = wrapper.getZoomMenuHandler();
  // The name field has to stay last: it opens the browser, which would still be open for a target
  // after it and change what that click does.
  const struct {
    const char* what;
    KRVRect target;
  } clicks[] = {{"Copy", bar().copy},
                {"the bar's free row", bar().closeZone2},
                {"the nudge arrows", bar().nudgeArrows},
                {"the preset name", bar().nameField}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.what);
    clickBand(bar().zoomButton);
    ASSERT_TRUE(handler->isPopupOpen());
    clickBand(c.target);
    EXPECT_FALSE(handler->isPopupOpen());
    EXPECT_EQ(wrapper.getZoomButton()->getValue(), 0.0) << "no halo left";
    EXPECT_EQ(wrapper.getRequestedZoom(), 1.0);
  }
  EXPECT_TRUE(wrapper.isBrowserOpen()) << "the name opened the browser";
}
