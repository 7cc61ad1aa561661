/*
 * Checks when a mouse press carries the double click bit: the second press must use the same
 * button and come soon enough and near enough. Presses go into a headless frame and a
 * RecordingView notes the button bits of each event. Time comes from the fixture's clock, which
 * the tests advance by hand, so the limits are met to the millisecond.
 */
#include "CaseNames.h"
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
struct SecondPress {
  const char* name;
  uint64_t afterMs;
  Point at;
  uint32_t button;
  bool doubleClick;
};

// googletest finds this by argument type and prints the case name in place of the raw bytes.
void PrintTo(const SecondPress& c, std::ostream* os) { *os << c.name; }
}  // namespace

class DoubleClick : public HeadlessFrameTest, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(DoubleClick, SecondPressGetsTheBitOnlyWhenCloseInTimeAndPlace) {
  const SecondPress& c = GetParam();
  auto* view = new RecordingView({0, 0, 200, 100}, kMouseNotHandled);
  frame->addView(view);
  click({50, 50}, Buttons::kLeft);
  clock.advance(c.afterMs);
  // Sent straight to the frame, as the case decides both the position and the button.
  frame->platformMouseDown(c.at, c.button);
  ASSERT_EQ(view->count("down"), 2);
  EXPECT_EQ((view->last("down")->buttons & Buttons::kDoubleClick) != 0, c.doubleClick);
  EXPECT_EQ(view->events.front().buttons & Buttons::kDoubleClick, 0u) << "the first press never has it";
}

// The cases sit on both sides of each limit: 500 ms counts and 501 does not. Distance is judged
// per axis: (54, 46) is about 5.7 away in a straight line yet passes with 4 on each axis, while 5
// on one axis fails.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleClick,
                         ::testing::Values(SecondPress{"quick", 200, {50, 50}, Buttons::kLeft, true},
                                           SecondPress{"at500ms", 500, {50, 50}, Buttons::kLeft, true},
                                           SecondPress{"late", 501, {50, 50}, Buttons::kLeft, false},
                                           SecondPress{"moved4px", 100, {54, 46}, Buttons::kLeft, true},
                                           SecondPress{"moved5px", 100, {55, 50}, Buttons::kLeft, false},
                                           SecondPress{"otherButton", 100, {50, 50}, Buttons::kRight, false}),
                         CaseNames());

// A completed pair is used up, so the third press counts as a first one although it comes just 100
// ms later.
TEST_F(HeadlessFrameTest, ThirdQuickPressStartsAgain) {
  auto* view = new RecordingView({0, 0, 200, 100}, kMouseNotHandled);
  frame->addView(view);
  for (int i = 0; i < 3; ++i) {
    click({50, 50});
    clock.advance(100);
  }
  std::vector<uint32_t> downs;
  for (const auto& e : view->events)
    if (e.kind == "down") downs.push_back(e.buttons & Buttons::kDoubleClick);
  EXPECT_EQ(downs, (std::vector<uint32_t>{0, Buttons::kDoubleClick, 0}));
}
