// Values both ways on the plain panel: what a pushed value shows (the
// Process switch inverted, the meter's face by Process), what a control
// change sends, the indices the panel ignores, the panel's size while the
// browser is open, the about box; and the same through scripted pointer
// events: the switch's cells, the stepped knobs' shift drag, the overlap of
// the attack-ratio and time knobs, the name plate and the about box.
#include "CInfo.h"
#include "CQuillonVuMeter2.h"
#include "KRVAnimKnob.h"
#include "KRVGuiCommandTag.h"
#include "KRVHorizontalSwitch.h"
#include "KRVProductHooks.h"
#include "PanelValuesFixture.h"
#include "PlainPanelFixture.h"

namespace {

// The wrapper plays the host: setParameterFromHost pushes values in, and wrapper.sent and
// wrapper.resizes record what the panel asks for in return. Tests clear the sent list before the
// action they measure.
class PlainPanel : public PanelValuesFixture<PlainPanelWrapper, 9> {
 protected:
  quillonEditor& panel() { return *wrapper.panel(); }
  bool aboutShown() { return wrapper.hasViewContainer(panel().getAboutContainer(), false); }
  // Keeps the order and any repeats, so comparing with a one-element list also proves that nothing
  // else was sent.
  std::vector<int32_t> sentIndices() {
    std::vector<int32_t> indices;
    for (const SentValue& s : wrapper.sent) indices.push_back(s.index);
    return indices;
  }
};

TEST_F(PlainPanel, ProcessShowsInvertedAndLightsTheMeterFace) { expectProcessShowsInvertedAndLightsTheMeterFace(); }

TEST_F(PlainPanel, EachKnobShowsItsParameterAndOtherIndicesChangeNothing) {
  // Each knob gets its own value, from 0.25 to 0.875, so two knobs swapped in the mapping would
  // show.
  for (int32_t index = 2; index <= 7; ++index) {
    wrapper.setParameterFromHost(index, 0.125 * index);
    EXPECT_DOUBLE_EQ(control(index)->getValue(), 0.125 * index) << index;
  }
  const std::vector<double> before = values();
  // Index 13 is missing from the list because it drives the meter. The pushed 0.9 equals none of
  // the knob values set above, so a stray update cannot go unnoticed.
  for (int32_t index :
       std::initializer_list<int32_t>{1, 8, 9, 10, 11, 12, 14, 15, 16, 27, 28, kTagPresetName, kTagHints, 95, 1000, -1})
    wrapper.setParameterFromHost(index, 0.9);
  EXPECT_EQ(values(), before);
  EXPECT_TRUE(wrapper.resizes.empty());
  EXPECT_FALSE(aboutShown());
}

TEST_F(PlainPanel, ControlChangesGoOutAsParameterChanges) {
  // Each row holds the control's tag and value, then the index and value expected to go out; index
  // -1 means nothing is sent. Process is sent as 1 minus the control's value, and the about tags
  // send 1.0 even when the control reads 0.
  const ControlChangeCase cases[] = {
      {0, 0.0, 0, 1.0},
      {0, 0.5, 0, 0.5},
      {0, 1.0, 0, 0.0},
      {2, 0.5, 2, 0.5},
      {3, 0.25, 3, 0.25},
      {4, 0.75, 4, 0.75},
      {5, 0.1, 5, 0.1},
      {6, 0.9, 6, 0.9},
      {7, 1.0, 7, 1.0},
      {14, 1.0, kTagShowAbout, 1.0},
      {28, 0.0, kTagHideAbout, 1.0},
      {28, 1.0, kTagHideAbout, 1.0},
      {1, 0.5, -1, 0},
      {8, 0.5, -1, 0},
      {13, 0.5, -1, 0},
      {15, 0.5, -1, 0},
      {27, 0.5, -1, 0},
      {29, 0.5, -1, 0},
      {-1, 0.5, -1, 0},
  };
  expectControlChangesSend(cases);
}

// Opening and closing must each ask the host for one resize, 420 by 415 and then back to 400 by
// 275, with the panel's own rectangle changing to match.
TEST_F(PlainPanel, TheBrowserGrowsThePanelTo420By415AndBack) {
  const KRVRect before = control(5)->getRect();
  wrapper.setParameterFromHost(kTagBrowserOpened, 1.0);
  EXPECT_EQ(panel().rect.right, 420);
  EXPECT_EQ(panel().rect.bottom, 415);
  wrapper.setParameterFromHost(kTagBrowserClosed, 1.0);
  EXPECT_EQ(panel().rect.right, 400);
  EXPECT_EQ(panel().rect.bottom, 275);
  ASSERT_EQ(wrapper.resizes.size(), 2u);
  EXPECT_EQ(wrapper.resizes[0].right, 420);
  EXPECT_EQ(wrapper.resizes[0].bottom, 415);
  EXPECT_EQ(wrapper.resizes[1].right, 400);
  EXPECT_EQ(wrapper.resizes[1].bottom, 275);
  EXPECT_EQ(control(5)->getRect().left, before.left) << "the controls stay where they are";
}

// A second show must not stack another copy of the container, or the single hide would leave one
// on screen.
TEST_F(PlainPanel, TheAboutBoxShowsOnceAndHides) {
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  EXPECT_TRUE(aboutShown());
  wrapper.setParameterFromHost(kTagHideAbout, 1.0);
  EXPECT_FALSE(aboutShown()) << "shown once, so one hide takes it away";
}

TEST_F(PlainPanel, TheMeterResetParksTheNeedle) {
  // Two values, so the first tick shows the earlier one off the rest.
  wrapper.setParameterFromHost(13, 0.4);
  wrapper.setParameterFromHost(13, 0.8);
  panel().idle();
  ASSERT_EQ(panel().getMeter()->getValue(), 0.4) << "the needle is up before the reset";
  // The value 0.8 is still waiting at this point. The reset has to drop it as well as park the
  // needle, or the next idle would raise the needle again.
  wrapper.setParameterFromHost(kTagMeterReset, 1.0);
  EXPECT_EQ(panel().getMeter()->getValue(), 0.0) << "at once";
  panel().idle();
  EXPECT_EQ(panel().getMeter()->getValue(), 0.0);
}

// The cells are 35 pixels wide, so offsets 35 and 36 straddle the first border and 70 and 71 the
// second. Left to right they send 1.0, 0.5 and 0.0, because the switch shows Process inverted.
TEST_F(PlainPanel, TheProcessSwitchCellsSendValveClearAndOffFromTheLeft) {
  wrapper.echo = false;
  const KRVRect r = control(0)->getRect();
  const struct {
    double offset;
    double sent;
  } cases[] = {{1, 1.0}, {35, 1.0}, {36, 0.5}, {70, 0.5}, {71, 0.0}, {105, 0.0}};
  for (const auto& c : cases) {
    wrapper.sent.clear();
    wrapper.click({r.left + c.offset, (r.top + r.bottom) / 2});
    // A click may send more than one value; the last one is what the host is left with.
    ASSERT_FALSE(wrapper.sent.empty()) << c.offset;
    EXPECT_DOUBLE_EQ(wrapper.sent.back().value, c.sent) << c.offset;
    EXPECT_EQ(wrapper.sent.back().index, 0);
  }
}

TEST_F(PlainPanel, ShiftKeepsTheSteppedKnobsDragRange) {
  wrapper.echo = false;
  const struct {
    int32_t tag;
    uint32_t buttons;
    double travel;  // of the whole range for a 30-pixel drag
  } cases[] = {
      {2, kKRVButtonLeft, 30.0 / 150},
      {2, kKRVButtonLeft | kKRVButtonShift, 30.0 / 150},
      {7, kKRVButtonLeft | kKRVButtonShift, 30.0 / 100},
      {5, kKRVButtonLeft, 30.0 / 300},
      {5, kKRVButtonLeft | kKRVButtonShift, 30.0 / 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tag " << c.tag << " buttons " << c.buttons);
    // Starting from 0 makes the last value sent equal to the distance travelled.
    wrapper.setParameterFromHost(c.tag, 0.0);
    const KRVPoint from = centreOf(control(c.tag)->getRect());
    wrapper.sent.clear();
    // Upwards is a smaller y and raises the value.
    wrapper.drag(from, {from.x, from.y - 30}, c.buttons);
    ASSERT_FALSE(wrapper.sent.empty());
    EXPECT_NEAR(wrapper.sent.back().value, c.travel, 1e-6);  // the toolkit holds a float
  }
}

// The point (40, 150) lies in both knobs' rectangles. Every value sent during the drag must carry
// index 3, so the time knob, index 4, sees neither the press nor the movement.
TEST_F(PlainPanel, APressWhereTheKnobsOverlapReachesOnlyTheAttackRatioKnob) {
  wrapper.echo = false;
  wrapper.drag({40, 150}, {40, 120});
  ASSERT_FALSE(wrapper.sent.empty());
  for (const SentValue& s : wrapper.sent) EXPECT_EQ(s.index, 3);
}

TEST_F(PlainPanel, TheNamePlateOpensTheAboutBoxAndAClickBesideTheLinkHidesIt) {
  // The rectangle is the name plate's, which puts the click at (199, 25).
  wrapper.click(centreOf({85, 5, 313, 45}));
  EXPECT_EQ(sentIndices(), std::vector<int32_t>{kTagShowAbout});
  EXPECT_TRUE(aboutShown());
  wrapper.sent.clear();
  // A point in the lower left, away from the link; the list was cleared, so the hide must be the
  // only thing sent.
  wrapper.click({20, 250});
  EXPECT_EQ(sentIndices(), std::vector<int32_t>{kTagHideAbout});
  EXPECT_FALSE(aboutShown());
}

}  // namespace
