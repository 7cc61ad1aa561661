// The browser's bank tabs, info line and designer photo on their own, at the
// browser's rectangles: their geometry, what a press, a move and the wheel do
// where, and what they draw in each state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControlProbes.h"
#include "ControllerStateFixture.h"
#include "DrawingLog.h"
#include "KRVDesignerLogo.h"
#include "KRVGuiCommandTag.h"
#include "KRVGuiDefaults.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetMenuBottomTextInfo.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "KRVPresetState.h"
#include "KRVShell.h"
#include "PresetBlobBytes.h"
#include "TestEditionController.h"

namespace {

// Builds the three controls one at a time, without the bar window, and feeds them points and
// button states by hand. What a control publishes is caught by a RecordingView, what it draws by a
// DrawingLog, and what it would open by the sink that the fixture installs. Tests that need the
// preset database or the sink use the BrowserControls fixture; the others construct the control
// alone. Several tests send a series of events to one control, so their order matters.
constexpr KRVColor kSeparator{101, 101, 107, 255};
constexpr KRVColor kVeil{156, 203, 255, 50};

// The lines drawn in a colour.
std::vector<DrawingLog::Line> linesIn(const DrawingLog& log, const KRVColor& colour) {
  // The lines keep their drawing order, and the info line's test relies on it when it reads
  // separators by index.
  std::vector<DrawingLog::Line> found;
  for (const DrawingLog::Line& l : log.lines)
    if (l.pen.frame == colour) found.push_back(l);
  return found;
}

// Preset library present (the info line and the photo read the database),
// the shell opener recorded.
class BrowserControls : public ControllerStateFixture<TestEditionController> {
 protected:
  void SetUp() override {
    ControllerStateFixture::SetUp();
    // The sink captures this fixture, so it must not stay installed after the test. The target is
    // copied into a string, which makes its lifetime irrelevant.
    krvSetShellOpenSink([this](const char* target) {
      opened.push_back(target);
      return 42;
    });
  }
  void TearDown() override {
    // The sink is removed before the base fixture is taken down, so a later open cannot reach a
    // vector that is gone.
    krvSetShellOpenSink(nullptr);
    ControllerStateFixture::TearDown();
  }
  std::vector<std::string> opened;
};

}  // namespace

TEST(BankTabs, ThirdsOfTheStripOnePixelApart) {
  // In the wide strip tabs start 208 pixels apart, (630 - 6) / 3, and are 207 wide, which leaves
  // the one pixel gap. In the narrow strip the step is (420 - 6) / 3 = 138 and the width 137.
  const struct {
    KRVRect strip;
    KRVRect tabs[3];
  } cases[] = {
      {{0, 1, 630, 29}, {{4, 5, 211, 25}, {212, 5, 419, 25}, {420, 5, 627, 25}}},
      {{0, 1, 420, 29}, {{4, 5, 141, 25}, {142, 5, 279, 25}, {280, 5, 417, 25}}},
  };
  for (const auto& c : cases) {
    KRVPresetMenuGroupSwitch tabs(c.strip, kTagBankTabs);
    EXPECT_EQ(tabs.getViewKind(), kKRVViewKindHorizontalSwitch);
    EXPECT_EQ(tabs.positionCount, 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(tabs.getTabRect(k), c.tabs[k]) << k;
  }
  KRVPresetMenuGroupSwitch moved({0, 0, 10, 10}, kTagBankTabs);
  // The tabs are computed from the strip, so resizing the view has to lay them out again; the
  // small first rectangle makes stale tabs show up.
  moved.setViewSize({0, 1, 630, 29});
  EXPECT_EQ(moved.getTabRect(2), (KRVRect{420, 5, 627, 25}));
}

TEST(BankTabs, OnlyALeftPressOnATabSelectsAndTheWheelChangesNothing) {
  KRVPresetMenuGroupSwitch tabs({0, 1, 630, 29}, kTagBankTabs);
  RecordingView view(&tabs);
  // Tab k publishes k / 2, so the three tabs give 0, 0.5 and 1. The rows share one control: "on
  // Application" comes after Designer was selected, so its 0.0 is a real change.
  const struct {
    const char* where;
    KRVPoint point;
    KRVButtonState buttons;
    KRVMouseResult answer;
    double value;  // -1: nothing published
  } presses[] = {
      {"on My presets", {500, 15}, kKRVButtonLeft, kKRVMouseHandled, 1.0},
      {"on Designer's left edge", {212, 5}, kKRVButtonLeft, kKRVMouseHandled, 0.5},
      {"in the gap", {211.5, 15}, kKRVButtonLeft, kKRVMouseHandled, -1},
      {"in the margin", {2, 15}, kKRVButtonLeft, kKRVMouseHandled, -1},
      {"below the tabs", {100, 27}, kKRVButtonLeft, kKRVMouseHandled, -1},
      {"right button on Application", {100, 15}, kKRVButtonRight, kKRVMouseNotHandled, -1},
      {"on Application", {100, 15}, kKRVButtonLeft, kKRVMouseHandled, 0.0},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.where);
    const size_t before = view.published.size();
    const double valueBefore = tabs.getValue();
    EXPECT_EQ(tabs.onMouseDown(p.point, p.buttons), p.answer);
    // A negative value in the table stands for a press that must neither publish nor alter the
    // selection. Such a press is still answered as handled when it is the left button, but not
    // when it is the right.
    if (p.value < 0) {
      EXPECT_EQ(view.published.size(), before);
      EXPECT_EQ(tabs.getValue(), valueBefore);
    } else {
      ASSERT_EQ(view.published.size(), before + 1);
      EXPECT_EQ(view.published.back().value, p.value);
    }
  }
  // From the middle tab the wheel could move either way, so a reaction to either direction would
  // show.
  tabs.setValue(0.5);
  EXPECT_TRUE(tabs.onWheel({300, 15}, 1.0f, 0));
  EXPECT_TRUE(tabs.onWheel({300, 15}, -1.0f, 0));
  EXPECT_EQ(tabs.getValue(), 0.5);
  EXPECT_EQ(tabs.onMouseMoved({300, 15}, 0), kKRVMouseHandled);
  EXPECT_EQ(tabs.getHoverTab(), 1);
  tabs.onMouseEntered({4, 5}, 0);
  EXPECT_EQ(tabs.getHoverTab(), 0) << "edges count as inside";
  tabs.onMouseExited({4, 5}, 0);
  EXPECT_EQ(tabs.getHoverTab(), -1);
}

TEST(BankTabs, TheSelectedTabsFootBandAndOneSeparatorBetweenTheOthers) {
  // A separator is drawn only in a gap whose two neighbours are neither selected nor hovered. With
  // Application selected that leaves the gap at 419, with My presets the one at 211, and with
  // Designer none, since it touches both gaps.
  const struct {
    double value;
    int32_t hover;
    std::vector<double> separatorsAt;  // x of each separator
    KRVColor foot;
  } cases[] = {
      {0.0, -1, {419}, {50, 88, 141, 255}},                                         // between Designer and My presets
      {0.5, -1, {}, {50, 88, 141, 255}},    {1.0, -1, {211}, {49, 139, 119, 255}},  // between Application and Designer
      {1.0, 2, {211}, {49, 139, 119, 255}},  // hovering the selected one keeps it
      {0.0, 1, {}, {50, 88, 141, 255}},      // hovering another drops it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " hover " + std::to_string(c.hover));
    KRVPresetMenuGroupSwitch tabs({0, 1, 630, 29}, kTagBankTabs);
    tabs.setValue(c.value);
    if (c.hover >= 0) tabs.onMouseMoved({tabs.getTabRect(c.hover).left + 10, 15}, 0);
    DrawingLog log;
    tabs.draw(&log);
    std::vector<double> xs;
    for (const DrawingLog::Line& l : linesIn(log, kSeparator)) {
      xs.push_back(l.from.x);
      // The separators stop 3 pixels short of the tabs' top 5 and bottom 25.
      EXPECT_EQ(l.from.y, 8);
      EXPECT_EQ(l.to.y, 22);
    }
    EXPECT_EQ(xs, c.separatorsAt);
    // The foot band: the selected tab filled again in its colour under a clip 3 pixels above its foot.
    const auto band = std::find_if(log.polygons.begin(), log.polygons.end(),
                                   [&](const DrawingLog::Polygon& p) { return p.pen.fill == c.foot; });
    // The test must stop here if no band was drawn, because the next line dereferences the
    // iterator.
    ASSERT_NE(band, log.polygons.end());
    EXPECT_EQ(band->pen.clip.top, 22);
    const std::vector<std::string> texts = log.textList();
    // The two conditions count as 0 or 1. With My presets both selected and hovered the label is
    // drawn 1 + 1 + 1 = 3 times, with Application selected and Designer hovered just once.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "My presets"), 1 + (c.hover == 2) + (c.value == 1.0))
        << "each label once, again when hovered and when selected";
  }
}

TEST_F(BrowserControls, TheInfoLineTellsWhereThePresetLives) {
  PresetTestEnvironment::writeFile(presetRoot() / "Mixing" / "Warm.krv",
                                   blobbytes::presetBlob(*state, state->setupA.working));
  PresetTestEnvironment::writeFile(presetRoot() / "Root.krv", blobbytes::presetBlob(*state, state->setupA.working));
  // The scan reads the folder as it is now, so both files are written first.
  scanUserPresets();  // All: Root (the root folder's), Warm (Mixing's); group 1: Mixing
  const std::string root = presetRoot().string();
  KRVPresetMenuBottomTextInfo info({0, 388, 630, 416}, kTagInfoLine);
  EXPECT_EQ(info.getLinkRect(), (KRVRect{0, 388, 630, 416})) << "a factory bank's notice spans the line";
  info.setBankKind(kKRVCategoryBank);
  EXPECT_STREQ(info.getLineText(), "Factory presets are integral part of the plugin");
  EXPECT_STREQ(info.getTooltipText(),
               "Factory presets are integral part of the plugin and they are NOT stored as files");
  // The last row shows how a path is put together: root, slash, group name, slash, preset name and
  // ".krv". With both names empty this leaves "//.krv" after the root.
  const struct {
    int32_t group, index;
    std::string tooltip;
  } cases[] = {
      {0, 0, root + "/Root.krv"},         // a preset of the root folder, through All
      {0, 1, root + "/Mixing/Warm.krv"},  // the subfolder's, through All
      {1, 0, root + "/Mixing/Warm.krv"},  // through its own group
      {1, -1, root + "/Mixing"},          // the group without a preset
      {0, -1, root},                      // All without a preset
      {5, 0, root + "//.krv"},            // no such group or entry: empty names
  };
  info.setBankKind(kKRVUserBank);
  // The link has the same left and right edges as the Designer tab at this width, 212 and 419.
  EXPECT_EQ(info.getLinkRect(), (KRVRect{212, 392, 419, 412})) << "the middle third";
  EXPECT_STREQ(info.getLineText(), "Show file in Explorer");
  for (const auto& c : cases) {
    info.group = c.group;
    info.index = c.index;
    // Group and index are plain fields, so assigning them does not touch the texts; they have to
    // be rebuilt by this call before they are read.
    info.updateTexts();
    EXPECT_EQ(std::string(info.getTooltipPath()), c.tooltip) << c.group << " " << c.index;
    EXPECT_STREQ(info.getTooltipText(), c.tooltip.c_str());
  }
  KRVPresetMenuBottomTextInfo plain({0, 388, 420, 416}, kTagInfoLine);
  plain.setBankKind(kKRVUserBank);
  EXPECT_EQ(plain.getLinkRect(), (KRVRect{142, 392, 279, 412}));
}

TEST(InfoLine, WithoutThePresetLibraryTheUserBankCannotBeLocated) {
  // The test is only meaningful while no preset folder is set, so it stops if an earlier test has
  // left one behind.
  ASSERT_EQ(gUserPresetRoot, nullptr);
  KRVPresetMenuBottomTextInfo info({0, 388, 630, 416}, kTagInfoLine);
  info.setBankKind(kKRVUserBank);
  EXPECT_STREQ(info.getTooltipPath(), "Error while locating the preset file");
}

TEST_F(BrowserControls, TheInfoLineOpensTheFolderFromAnywhereInTheUserBankOnly) {
  KRVPresetMenuBottomTextInfo info({0, 388, 630, 416}, kTagInfoLine);
  RecordingView view(&info);
  // No bank kind has been set yet, so the line behaves as for a factory bank: the press is
  // published but opens nothing.
  EXPECT_EQ(info.onMouseDown({50, 400}, kKRVButtonLeft), kKRVMouseHandled);
  EXPECT_TRUE(opened.empty()) << "factory presets are no files";
  EXPECT_EQ(view.published.size(), 1u) << "the browser hears it and ignores it";
  info.setBankKind(kKRVUserBank);
  EXPECT_EQ(info.onMouseDown({50, 400}, kKRVButtonRight), kKRVMouseHandledNoMoreEvents);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(info.onMouseDown({50, 400}, kKRVButtonLeft), kKRVMouseHandled);  // outside the link
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], presetRoot().string());

  // The order matters beyond the loop: the hovered pass comes last, and the check after the loop
  // expects the line to be still hovered.
  for (const bool hovered : {false, true}) {
    if (hovered) {
      info.onMouseEntered({300, 400}, 0);
    } else {
      info.onMouseExited({300, 400}, 0);
    }
    EXPECT_EQ(info.isHovered(), hovered);
    DrawingLog log;
    info.draw(&log);
    const auto separators = linesIn(log, kSeparator);
    EXPECT_EQ(separators.size(), hovered ? 0u : 2u);
    if (!hovered) {
      // The right separator is drawn first. The two stand at the link's right edge 419 and one
      // pixel left of its left edge 212.
      EXPECT_EQ(separators[0].from.x, 419);
      EXPECT_EQ(separators[1].from.x, 211);
    }
    EXPECT_EQ(log.textList().size(), hovered ? 2u : 1u) << "the link's text again when hovered";
  }
  EXPECT_EQ(info.onMouseMoved({300, 400}, 0), kKRVMouseNotHandled);
  EXPECT_TRUE(info.isHovered()) << "moves inside the line change nothing";
}

TEST(DesignerPhoto, InitialsOfUpToThreeWords) {
  const struct {
    const char* name;
    const char* initials;
  } cases[] = {{"Anna Bell Cole", "A.B.C."}, {"Anna", "A."},       {"", ""},
               {"A B C D", "A.B.C."},        {"Jo Smith", "J.S."}, {"Trailing ", "T."}};
  for (const auto& c : cases) {
    // Three initials with their dots take 6 characters and the terminator a seventh, so 8 bytes
    // are enough because a fourth word is ignored. A trailing space starts no further word.
    char out[8];
    KRVDesignerLogo::initialsOf(c.name, out);
    EXPECT_STREQ(out, c.initials) << c.name;
  }
}

TEST_F(BrowserControls, ThePhotoShowsTheMakersLogoLinkedToItsPage) {
  KRVDesignerLogo photo({0, 246, 200, 386}, kTagDesignerPhoto);
  RecordingView view(&photo);
  // The photo is a square of 120 centred in the 200 by 140 view: 40 pixels are left at the sides
  // and 10 above and below.
  EXPECT_EQ(photo.getPhotoRect(), (KRVRect{40, 256, 160, 376}));

  DrawingLog none;
  photo.draw(&none);
  EXPECT_TRUE(none.pictures.empty()) << "no designer: only the frame";
  EXPECT_EQ(none.lines.size(), 3u) << "open at the top";
  photo.onMouseDown({100, 300}, kKRVButtonLeft);
  EXPECT_TRUE(opened.empty()) << "no page without a designer";

  photo.designerId = 0;
  // The move puts the pointer over the photo, which the veil checked below depends on.
  photo.onMouseMoved({100, 300}, 0);
  DrawingLog shown;
  photo.draw(&shown);
  ASSERT_EQ(shown.pictures.size(), 1u);
  EXPECT_EQ(shown.pictures[0].bitmap, gLogoBitmap);
  EXPECT_EQ(shown.pictures[0].dest, photo.getPhotoRect());
  EXPECT_EQ(shown.pictures[0].offset, (KRVPoint{0, 0}));
  EXPECT_EQ(shown.pictures[0].alpha, 1.0f);
  ASSERT_FALSE(shown.shapes.empty());
  // The veil has to be the last shape, so that it tints what was drawn before it.
  EXPECT_EQ(shown.shapes.back().pen.fill, kVeil) << "the veil while hovered";
  EXPECT_EQ(shown.shapes.back().rect, photo.getPhotoRect());

  photo.onMouseDown({100, 300}, kKRVButtonRight);
  EXPECT_TRUE(opened.empty()) << "a right click does nothing";
  photo.onMouseDown({160, 376}, kKRVButtonLeft);  // the square's edge counts
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://halcyra.example/");
  EXPECT_FALSE(photo.isHovered()) << "the veil goes with the click";
  EXPECT_TRUE(view.published.empty()) << "a click on the photo is not beside it";

  for (const KRVButtonState button : {kKRVButtonLeft, kKRVButtonRight}) {
    photo.onMouseDown({10, 300}, button);
    // The flag stays set from one press to the next and is cleared when the pointer leaves, as the
    // end of the test shows.
    EXPECT_TRUE(photo.wasClickedBeside());
  }
  EXPECT_EQ(view.published.size(), 2u) << "any button beside the photo tells the browser";
  photo.onMouseExited({10, 300}, 0);
  EXPECT_FALSE(photo.wasClickedBeside());
}

TEST_F(BrowserControls, ADesignerWithoutNamePhotoOrAddressDrawsNothingMore) {
  KRVDesignerLogo photo({0, 246, 200, 386}, kTagDesignerPhoto);
  photo.designerId = 5;
  // The pointer is over the photo, so a missing veil can only come from the designer's address and
  // not from the hover state.
  photo.onMouseMoved({100, 300}, 0);
  DrawingLog log;
  photo.draw(&log);
  EXPECT_TRUE(log.pictures.empty());
  EXPECT_TRUE(log.texts.empty()) << "an empty name gives no initials";
  EXPECT_EQ(log.shapes.size(), 1u) << "no veil for an address of 8 characters or fewer";
}
