// Values both ways: what a pushed value shows on its control (the Process
// switch inverted, the meter's face by Process, the edit knobs' field
// texts), what a control change sends, the indices the panel ignores, and
// the panel's size while the browser is open.
#include "CEditKnob.h"
#include "CQuillonVuMeter2.h"
#include "KRVGuiCommandTag.h"
#include "KRVTextEdit.h"
#include "PanelFixture.h"
#include "PanelValuesFixture.h"

namespace {

// The shared fixture supplies the wrapper, the list of controls and the lookup by tag; this class
// adds the texts of the value fields, which the snapshots need beside the controls' values.
class Panel : public PanelValuesFixture<PanelWrapper, 16> {
 protected:
  // Copies the texts into strings, so a snapshot keeps its contents when a field changes later.
  // The five parameters are those with a value field, and the panel must be open, as the fields
  // are gone after a close.
  std::vector<std::string> fieldTexts() {
    std::vector<std::string> texts;
    for (int32_t p : {7, 8, 9, 11, 13}) texts.push_back(wrapper.panel()->valueFieldOf(p)->getText());
    return texts;
  }
};

TEST_F(Panel, ProcessShowsInvertedAndLightsTheMeterFace) { expectProcessShowsInvertedAndLightsTheMeterFace(); }

// Values beyond 0 to 1 are limited before they show, on the knob and in the text alike: 1.7 on
// parameter 7 shows 1.0 and "10:1", and -0.5 on 13 shows 0.0 and "-24.00". The rows for 13 fit -24
// + 30 * value, so 0.75 gives -1.50.
TEST_F(Panel, EachPushedValueShowsOnItsControlAndTheEditKnobsFieldText) {
  const struct {
    int32_t index;
    double value;
    double shows;
    const char* fieldText;  // null: no field
  } cases[] = {
      {1, 0.25, 0.25, nullptr},         {2, 0.375, 0.375, nullptr}, {3, 0.5, 0.5, nullptr},    {4, 0.0, 0.0, nullptr},
      {5, 4 / 12.0, 4 / 12.0, nullptr}, {6, 1.0, 1.0, nullptr},     {10, 1.0, 1.0, nullptr},   {12, 0.0, 0.0, nullptr},
      {7, 0.625, 0.625, "3:1"},         {8, 0.65, 0.65, "6.50"},    {9, 0.15, 0.15, "4.50"},   {11, 0.0, 0.0, "-24.00"},
      {13, 0.75, 0.75, "-1.50"},        {7, 1.7, 1.0, "10:1"},      {13, -0.5, 0.0, "-24.00"},
  };
  // The rows run on one open panel, so the later rows for 7 and 13 overwrite what the earlier ones
  // set.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " = " << c.value);
    wrapper.setParameterFromHost(c.index, c.value);
    EXPECT_DOUBLE_EQ(control(c.index)->getValue(), c.shows);
    if (c.fieldText) {
      EXPECT_STREQ(wrapper.panel()->valueFieldOf(c.index)->getText(), c.fieldText);
    }
  }
}

TEST_F(Panel, IndicesWithoutAControlChangeNothing) {
  wrapper.pushValues(kKnownValues);
  const std::vector<double> before = values();
  const std::vector<std::string> textsBefore = fieldTexts();
  // None of the known values is 0.9, so a control that took one of these pushes would differ from
  // the snapshot. Index 17 is left out because it feeds the meter. The size and the about layer
  // are checked as well, since some tags act on those and not on a control.
  for (int32_t index :
       std::initializer_list<int32_t>{14, 15, 16, 18, 20, 50, 55, 56, kTagPresetName, kTagHints, 122, 1000, -1, -121})
    wrapper.setParameterFromHost(index, 0.9);
  EXPECT_EQ(values(), before);
  EXPECT_EQ(fieldTexts(), textsBefore);
  EXPECT_TRUE(wrapper.resizes.empty());
  EXPECT_FALSE(wrapper.hasViewContainer(wrapper.panel()->getAboutContainer(), false));
}

TEST_F(Panel, ControlChangesGoOutAsParameterChanges) {
  // The first two numbers are the control's tag and value, the last two the parameter change
  // expected. Tag 0 goes out inverted, as 1 - value. The tags 18 and 55 are sent under another
  // index, and 55 sends 1.0 whether its control goes to 0 or 1. Rows with -1 in third place have
  // no parameter to go to.
  const ControlChangeCase cases[] = {
      {0, 0.0, 0, 1.0},
      {0, 0.5, 0, 0.5},
      {0, 1.0, 0, 0.0},
      {1, 0.75, 1, 0.75},
      {7, 0.125, 7, 0.125},
      {13, 0.3, 13, 0.3},
      {18, 1.0, kTagShowAbout, 1.0},
      {55, 0.0, kTagHideAbout, 1.0},
      {55, 1.0, kTagHideAbout, 1.0},
      {14, 0.5, -1, 0},
      {17, 0.5, -1, 0},
      {20, 0.5, -1, 0},
      {56, 0.5, -1, 0},
      {-1, 0.5, -1, 0},
  };
  expectControlChangesSend(cases);
}

TEST_F(Panel, ClicksOnTheSwitchAndResetsSendWhatTheyShow) {
  // Pushed once only: the rows for 9, 2, 1 and 10 each touch a control no other row uses, so it
  // still holds its known value, which differs from the one expected to be sent.
  wrapper.pushValues(kKnownValues);
  const KRVRect sw = control(0)->getRect();
  const struct {
    const char* what;
    KRVPoint where;
    uint32_t buttons;
    int32_t index;
    double sent;
  } cases[] = {
      {"top of the switch", {546, sw.top + 5}, kKRVButtonLeft, 0, 1.0},
      {"bottom of the switch", {546, sw.bottom - 5}, kKRVButtonLeft, 0, 0.0},
      // The reset gives the parameter's default, Valve, whatever the switch shows.
      {"control-click on the switch", {546, sw.bottom - 5}, kKRVButtonLeft | kKRVButtonControl, 0, 1.0},
      {"alt-click on the switch", {546, sw.bottom - 5}, kKRVButtonLeft | kKRVButtonAlt, 0, 1.0},
      {"control-click on Make-up", {315, 200}, kKRVButtonLeft | kKRVButtonControl, 9, 0.2},
      {"alt-click on SC-HPF", {488, 104}, kKRVButtonLeft | kKRVButtonAlt, 2, 0.5},
      {"double click on Mode", {430, 85}, kKRVButtonLeft | kKRVButtonDoubleClick, 1, 0.5},
      {"click on DryStatus", {430, 137}, kKRVButtonLeft, 10, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts Process back to 0 before each click, so the switch itself stands at 1.0. The log is
    // cleared after this, so only what the click sends counts. The click at the bottom must send
    // 0.0 even though that is already the value.
    wrapper.setParameterFromHost(0, 0.0);
    wrapper.sent.clear();
    wrapper.click(c.where, c.buttons);
    ASSERT_FALSE(wrapper.sent.empty());
    EXPECT_EQ(wrapper.sent.back().index, c.index);
    EXPECT_NEAR(wrapper.sent.back().value, c.sent, 1e-7);  // the toolkit holds a float
    if (c.index == 0) {
      EXPECT_DOUBLE_EQ(control(0)->getValue(), 1.0 - c.sent) << "the host's echo shows";
    }
  }
}

// A reset press must not begin a drag, even with the left button held and the mouse moving on. A
// knob that used the anchor of an earlier drag would jump on the first move.
TEST_F(Panel, MovesAfterAResetPressDragNoKnob) {
  const struct {
    const char* what;
    KRVPoint where;
    uint32_t buttons;
    int32_t tag;
  } cases[] = {
      {"double click on Mode", {430, 85}, kKRVButtonDoubleClick, 1},
      {"alt-click on Attack", {85, 82}, kKRVButtonAlt, 5},
      {"control-click on SC-HPF", {488, 104}, kKRVButtonControl, 2},
      {"control-click on Make-up", {315, 198}, kKRVButtonControl, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wrapper.pushValues(kKnownValues);
    // An earlier drag leaves its anchor behind.
    wrapper.click(c.where);
    wrapper.sent.clear();
    // The double click helper leaves 100 between its presses; 1000 keeps this press apart from the
    // click above, so the button flags alone decide that it resets.
    wrapper.loopClock.advance(1000);
    wrapper.press(c.where, kKRVButtonLeft | c.buttons);
    ASSERT_EQ(wrapper.sent.size(), 1u) << "the reset";
    const double reset = control(c.tag)->getValue();
    // On the reversed SC-HPF knob, up and right both lower the value, so the two parts of this
    // move cannot cancel out and hide a drag.
    wrapper.move({c.where.x + 30, c.where.y - 30}, kKRVButtonLeft);
    wrapper.release({c.where.x + 30, c.where.y - 30});
    EXPECT_EQ(wrapper.sent.size(), 1u);
    EXPECT_EQ(control(c.tag)->getValue(), reset);
  }
}

// Each browser tag must ask the host for exactly one new size and set the panel's own rectangle to
// match: 275 + 140 = 415, then back to 275.
TEST_F(Panel, GrowsWhileTheBrowserIsOpenWithTheControlsInPlace) {
  std::vector<KRVRect> before;
  for (KRVBaseControl* c : controls) before.push_back(c->getRect());
  wrapper.setParameterFromHost(kTagBrowserOpened, 1.0);
  ASSERT_EQ(wrapper.resizes.size(), 1u);
  EXPECT_EQ(wrapper.resizes[0].right, 630);
  EXPECT_EQ(wrapper.resizes[0].bottom, 415);
  EXPECT_EQ(wrapper.panel()->rect.bottom, 415);
  wrapper.setParameterFromHost(kTagBrowserClosed, 1.0);
  ASSERT_EQ(wrapper.resizes.size(), 2u);
  EXPECT_EQ(wrapper.resizes[1].right, 630);
  EXPECT_EQ(wrapper.resizes[1].bottom, 275);
  EXPECT_EQ(wrapper.panel()->rect.bottom, 275);
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->getRect().left, before[i].left) << i;
    EXPECT_EQ(controls[i]->getRect().top, before[i].top) << i;
  }
}

}  // namespace
