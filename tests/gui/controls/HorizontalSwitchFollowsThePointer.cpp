// The horizontal switch: positions under the pointer at the boundaries of
// cells that are not whole pixels wide, clamped drags, the wheel toward the
// right, the default restore and the buttons it leaves alone.
#include <gtest/gtest.h>

#include "ControlProbes.h"
#include "KRVHorizontalSwitch.h"
#include "SwitchCases.h"

namespace {

constexpr int32_t kTag = 2;
const KRVRect kRect{10, 20, 116, 40};  // 106 pixels wide: three cells of 35.33

struct Switch {
  // The view is built from the control's address and unbinds from it when destroyed, so control
  // has to stay declared before view.
  explicit Switch(int32_t positions = 3) : control(kRect, kTag, nullptr), view(&control) {
    control.positionCount = positions;
  }
  KRVHorizontalSwitch control;
  RecordingView view;
};

}  // namespace

TEST(HorizontalSwitch, PressPicksTheCellUnderThePointerOfUncutWidth) {
  const struct {
    double right;  // pixels right of the left edge
    // The value is the cell's index over positions - 1. The cells end at 35.33 and 70.67, so 35.3
    // is still 0/2 = 0.0, 70.6 is 1/2 = 0.5 and 71 is 2/2 = 1.0; cells cut to 35 pixels would put
    // 35.3 in the second.
    double value;
  } cases[] = {{0, 0.0}, {35, 0.0}, {35.3, 0.0}, {36, 0.5}, {70, 0.5}, {70.6, 0.5}, {71, 1.0}, {105, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right);
    Switch s;
    EXPECT_EQ(s.control.onMouseDown({10 + c.right, 30}, kLeft), kKRVMouseHandled);
    EXPECT_EQ(s.view.values(), std::vector<double>{c.value});
    EXPECT_TRUE(s.view.published[0].editing) << "the press opens the edit";
    EXPECT_EQ(s.control.onMouseUp({10 + c.right, 30}, 0), kKRVMouseHandled);
    EXPECT_FALSE(s.control.isEditing());
  }
}

TEST(HorizontalSwitch, DragsPastEitherEdgeStayAtTheEnds) {
  Switch s;
  s.control.onMouseDown({50, 30}, kLeft);
  s.control.onMouseMoved({400, 30}, kLeft);
  s.control.onMouseMoved({10 + 71, 30}, kLeft);
  s.control.onMouseMoved({-300, 30}, kLeft);
  s.control.onMouseMoved({10, 30}, kLeft);
  // The press lies 40 pixels in, the middle cell. Then 400 is held at the last cell, 71 pixels in
  // is that cell again, and the last two moves give the first. Repeated values are published too.
  EXPECT_EQ(s.view.values(), (std::vector<double>{0.5, 1.0, 1.0, 0.0, 0.0}));
  for (const Publication& p : s.view.published) EXPECT_TRUE(p.editing);
  // No release was sent, so this move is turned down for its missing button although the press
  // opened an edit.
  EXPECT_EQ(s.control.onMouseMoved({60, 30}, 0), kKRVMouseNotHandled) << "a move without the button";
}

TEST(HorizontalSwitch, WheelMovesOnePositionTowardTheRightWhenTurnedAway) {
  // Each row gives positions, start, distance and result. The size of the turn does not matter:
  // 0.1 moves a whole position. With three positions 0.4 still counts as the first, so one step
  // right gives 0.5; with five, a step is 0.25.
  const SwitchWheelCase cases[] = {{3, 0.5, 1.0f, 1.0},  {3, 1.0, 1.0f, 1.0}, {3, 0.0, -1.0f, 0.0},
                                   {3, 0.5, -1.0f, 0.0}, {3, 0.4, 0.1f, 0.5}, {3, 0.2, -0.1f, 0.0},
                                   {5, 0.5, 1.0f, 0.75}, {2, 1.0, -0.2f, 0.0}};
  expectWheelTurns<Switch>(cases);
}

TEST(HorizontalSwitch, ModifierClickRestoresInOneEditAndOtherButtonsAreLeftAlone) {
  // The point is 90 pixels in, over the last cell, where a plain press would give 1.0.
  expectModifierClickRestores<Switch>({100, 30});
  for (KRVButtonState other : {kKRVButtonRight, kKRVButtonMiddle}) {
    Switch s;
    // Starting at 1.0 with the pointer over the first cell means that a button wrongly acted on
    // would show up as a change to 0.0.
    s.control.setValue(1.0);
    EXPECT_EQ(s.control.onMouseDown({15, 30}, other), kKRVMouseNotHandled);
    EXPECT_TRUE(s.view.published.empty());
    EXPECT_FALSE(s.control.isEditing());
  }
  Switch s;
  EXPECT_EQ(s.control.onMouseEntered({15, 30}, 0), kKRVMouseHandled);
  EXPECT_EQ(s.control.onMouseExited({15, 30}, 0), kKRVMouseHandled);
  EXPECT_TRUE(s.view.published.empty());
}

TEST(HorizontalSwitch, EachPositionDrawsItsFrameAndOnePositionPlacesNothing) {
  SizedBitmap strip(106, 60);
  expectFramesDrawnFrom<KRVHorizontalSwitch>(kRect, kTag, strip, {0.0, 20.0, 40.0});
  // With one position the divisor positions - 1 is zero, so a press must be refused before any
  // value is worked out. The wheel still reports the turn as handled, but publishes nothing.
  Switch single(1);
  single.control.setValue(0.5);
  EXPECT_EQ(single.control.onMouseDown({50, 30}, kLeft), kKRVMouseNotHandled);
  EXPECT_TRUE(single.control.onWheel({50, 30}, 1.0f, 0));
  EXPECT_TRUE(single.view.published.empty()) << "no division by a single position";
  EXPECT_FALSE(single.control.isEditing());
}
