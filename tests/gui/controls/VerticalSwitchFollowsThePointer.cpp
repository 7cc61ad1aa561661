// The vertical switch: positions under the pointer at their boundaries, the
// wheel, the default restore, and switches that cannot place positions.
#include <gtest/gtest.h>

#include <cmath>

#include "ControlProbes.h"
#include "KRVVerticalSwitch.h"
#include "SwitchCases.h"

namespace {

constexpr int32_t kTag = 2;
const KRVRect kRect{10, 20, 30, 104};  // 84 pixels high: three positions of 28

// The control is declared before the view because the view is built on its address; members are
// destroyed in reverse, so the view also goes first.
struct Switch {
  explicit Switch(int32_t positions, const KRVRect& r = kRect) : control(r, kTag, nullptr), view(&control) {
    control.positionCount = positions;
  }
  KRVVerticalSwitch control;
  RecordingView view;
};

}  // namespace

// The position is the whole number of 28-pixel steps below the top, and the value is that over 2:
// 55.9 is still position 1, or 0.5, and 56 is position 2, or 1. Points outside are held to the
// ends, so 120 gives 1 and -10 gives 0.
TEST(VerticalSwitch, PressAndDragPickThePositionUnderThePointer) {
  const struct {
    double below;  // pixels below the top
    double value;
  } cases[] = {{0, 0.0},  {27.9, 0.0}, {28, 0.5}, {30, 0.5},  {55.9, 0.5},
               {56, 1.0}, {60, 1.0},   {83, 1.0}, {120, 1.0}, {-10, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.below);
    Switch s(3);
    EXPECT_EQ(s.control.onMouseDown({15, 20 + c.below}, kLeft), kKRVMouseHandled);
    EXPECT_EQ(s.view.values(), std::vector<double>{c.value});
    EXPECT_TRUE(s.view.published[0].editing);
    EXPECT_EQ(s.control.onMouseUp({15, 20 + c.below}, 0), kKRVMouseHandled);
    EXPECT_FALSE(s.control.isEditing());
  }
  Switch s(3);
  // The drag passes 1, 30, 80 and 5 pixels below the top, so it also has to come back up to
  // position 0.
  s.control.onMouseDown({15, 21}, kLeft);
  s.control.onMouseMoved({15, 50}, kLeft);
  s.control.onMouseMoved({15, 100}, kLeft);
  s.control.onMouseMoved({15, 25}, kLeft);
  EXPECT_EQ(s.view.values(), (std::vector<double>{0.0, 0.5, 1.0, 0.0})) << "follows the whole drag";
}

// A positive distance moves towards 0 and a negative one towards 1, stopping at both ends. With
// five positions a step is 0.25, so 0.5 goes to 0.75. Even a turn of 0 settles 0.2 on the nearest
// position, 0.
TEST(VerticalSwitch, WheelMovesOnePositionAndSnaps) {
  const SwitchWheelCase cases[] = {{3, 0.5, 1.0f, 0.0},   {3, 0.5, -1.0f, 1.0}, {3, 0.0, 1.0f, 0.0},
                                   {3, 1.0, -1.0f, 1.0},  {3, 0.4, 0.05f, 0.5}, {3, 0.2, 0.0f, 0.0},
                                   {5, 0.5, -1.0f, 0.75}, {2, 0.0, -0.2f, 1.0}};
  expectWheelTurns<Switch>(cases);
}

TEST(VerticalSwitch, ModifierClickRestoresAndEachPositionDrawsItsFrame) {
  expectModifierClickRestores<Switch>({15, 30});
  // The strip holds three frames of 84 pixels, 252 / 3, so the positions draw from 0, 84 and 168.
  SizedBitmap strip(20, 252);
  expectFramesDrawnFrom<KRVVerticalSwitch>(kRect, kTag, strip, {0.0, 84.0, 168.0});
}

// One position leaves zero steps to divide by, and 2 pixels of height for three positions leave
// less than a pixel each. Such a switch refuses the press, and must not begin an edit that no
// release would end.
TEST(VerticalSwitch, WithoutPlaceablePositionsNothingIsPublishedOrDividedByZero) {
  const struct {
    const char* what;
    int32_t positions;
    KRVRect rect;
  } cases[] = {
      {"count not set", 0, kRect},
      {"one position", 1, kRect},
      {"shorter than its count", 3, {10, 20, 30, 22}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Switch s(c.positions, c.rect);
    s.control.setValue(0.5);
    EXPECT_EQ(s.control.onMouseDown({15, 21}, kLeft), kKRVMouseNotHandled);
    EXPECT_EQ(s.control.onMouseMoved({15, 21}, kLeft), kKRVMouseNotHandled);
    EXPECT_FALSE(s.control.isEditing());
    s.control.onWheel({15, 21}, 1.0f, 0);
    // The wheel needs no pixels per position, so a switch of three that is merely too short is not
    // required to stay silent.
    if (c.positions < 2) {
      EXPECT_TRUE(s.view.published.empty());
    }
    EXPECT_FALSE(std::isnan(s.control.getValue()));
    EXPECT_FALSE(s.control.isEditing());
  }
}
