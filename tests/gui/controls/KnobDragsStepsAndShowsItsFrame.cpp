// The film-strip knob: linear and circular drags, wheel steps, default
// restores, and the frame of the grid each value shows.
#include <gtest/gtest.h>

#include "ControlProbes.h"
#include "KRVAnimKnob.h"
#include "KRVProductHooks.h"

namespace {

constexpr int32_t kTag = 10;  // not stored: starts from the default, 0.5
const KRVRect kRect{0, 0, 60, 60};

struct Step {
  double dx, dy;
  KRVButtonState buttons;
};

// Presses at (100, 100), moves by each step (from the press point), releases;
// answers the published values. Every publication lies inside the edit.
std::vector<double> drag(double start, const std::vector<Step>& steps, KRVButtonState pressButtons = kLeft) {
  KRVAnimKnob knob(kRect, kTag, nullptr, 41, 7);
  RecordingView view(&knob);
  knob.setValue(start);
  EXPECT_EQ(knob.onMouseDown({100, 100}, pressButtons), kKRVMouseHandled);
  for (const Step& s : steps) EXPECT_EQ(knob.onMouseMoved({100 + s.dx, 100 + s.dy}, s.buttons), kKRVMouseHandled);
  EXPECT_TRUE(knob.isEditing());
  knob.onMouseUp({0, 0}, 0);
  EXPECT_FALSE(knob.isEditing());
  for (const Publication& p : view.published) EXPECT_TRUE(p.editing);
  return view.values();
}

class CircularMode : public ::testing::Test {
 protected:
  void SetUp() override { gKnobMode = 1; }
  void TearDown() override { gKnobMode = 0; }
};

}  // namespace

TEST(AnimKnob, LinearDragCoversTheTravelIn300PixelsOr1500WithShift) {
  const struct {
    const char* what;
    double start;
    std::vector<Step> steps;
    KRVButtonState press;
    double last;
  } cases[] = {
      {"right and up", 0.2, {{30, -30, kLeft}}, kLeft, 0.4},
      {"left and down", 0.5, {{-15, 15, kLeft}}, kLeft, 0.4},
      {"shift from the start", 0.2, {{30, -30, kLeftShift}}, kLeftShift, 0.24},
      {"stops at 1.0", 0.9, {{60, 0, kLeft}}, kLeft, 1.0},
      {"stops at 0.0", 0.1, {{0, 60, kLeft}}, kLeft, 0.0},
      // The clamp does not move the anchor: back 30 of the 60 pixels only reaches 1.0.
      {"back over the excess first", 0.9, {{60, 0, kLeft}, {30, 0, kLeft}, {15, 0, kLeft}}, kLeft, 0.95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> values = drag(c.start, c.steps, c.press);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), c.last, 1e-12);
  }
}

TEST(AnimKnob, ShiftPressedMidDragSlowsFromThatPointWithoutAJump) {
  // The press itself is the first move (0.2); 60 pixels give 0.4; shift goes
  // down without motion (still 0.4); 15 more pixels add 15/1500.
  const std::vector<double> values = drag(0.2, {{60, 0, kLeft}, {60, 0, kLeftShift}, {75, 0, kLeftShift}});
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[1], 0.4, 1e-12);
  EXPECT_NEAR(values[2], 0.4, 1e-12);
  EXPECT_NEAR(values[3], 0.41, 1e-12);
  const std::vector<double> released = drag(0.2, {{30, 0, kLeftShift}, {30, 0, kLeft}, {60, 0, kLeft}}, kLeftShift);
  EXPECT_NEAR(released[2], 0.22, 1e-12) << "shift released: no jump either";
  EXPECT_NEAR(released[3], 0.32, 1e-12);
}

TEST(AnimKnob, ModifierOrDoubleClickRestoresTheDefaultInOneEdit) {
  for (KRVButtonState extra : {kKRVButtonControl, kKRVButtonAlt, kKRVButtonDoubleClick}) {
    SCOPED_TRACE(extra);
    KRVAnimKnob knob(kRect, kTag, nullptr, 41, 7);
    RecordingView view(&knob);
    knob.setValue(0.9);
    EXPECT_EQ(knob.onMouseDown({10, 10}, kLeft | extra), kKRVMouseHandledNoMoreEvents);
    ASSERT_EQ(view.published.size(), 1u);
    EXPECT_DOUBLE_EQ(view.published[0].value, getParameterDefault(kTag));
    EXPECT_TRUE(view.published[0].editing);
    EXPECT_FALSE(knob.isEditing());
  }
  KRVAnimKnob knob(kRect, kTag, nullptr, 41, 7);
  EXPECT_EQ(knob.onMouseDown({10, 10}, kKRVButtonRight), kKRVMouseNotHandled);
  EXPECT_EQ(knob.onMouseMoved({10, 10}, 0), kKRVMouseNotHandled);
  EXPECT_FALSE(knob.isEditing());
}

TEST(AnimKnob, WheelStepsByTheCoarseStepAndTheFineOneWithShift) {
  const struct {
    float distance;
    KRVButtonState buttons;
    double start;
    double after;
  } cases[] = {
      {1.0f, 0, 0.5, 0.6},    {-1.0f, 0, 0.5, 0.4},  {3.0f, 0, 0.5, 0.6},   {1.0f, kKRVButtonShift, 0.5, 0.51},
      {0.05f, 0, 0.5, 0.505}, {0.95f, 0, 0.95, 1.0}, {-1.0f, 0, 0.05, 0.0}, {-0.05f, kKRVButtonShift, 0.5, 0.4995},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.distance << " buttons " << c.buttons);
    KRVAnimKnob knob(kRect, kTag, nullptr, 41, 7);
    knob.wheelStep = 0.1;  // coarse steps 10, fine steps 100
    knob.fineWheelFactor = 0.1;
    RecordingView view(&knob);
    knob.setValue(c.start);
    EXPECT_TRUE(knob.onWheel({1, 1}, c.distance, c.buttons));
    ASSERT_EQ(view.published.size(), 1u);
    EXPECT_NEAR(view.published[0].value, c.after, 1e-9);  // the distance is a float
    EXPECT_TRUE(view.published[0].editing);
    EXPECT_FALSE(knob.isEditing());
  }
  // From the hooks: slot 2 has one step; slots without steps count 1000.
  KRVAnimKnob stepped(kRect, 2, nullptr, 41, 7);
  EXPECT_DOUBLE_EQ(stepped.wheelStep, 1.0);
  EXPECT_DOUBLE_EQ(stepped.fineWheelFactor, 1.0);
  KRVAnimKnob unstepped(kRect, 0, nullptr, 41, 7);
  EXPECT_DOUBLE_EQ(unstepped.wheelStep, 0.001);
  EXPECT_DOUBLE_EQ(unstepped.fineWheelFactor, 1.0);
}

TEST(AnimKnob, EachValueShowsItsFrameOfTheGrid) {
  SizedBitmap grid(798, 684);  // 41 frames in 7 columns of 6 rows, 114 x 114 each
  KRVAnimKnob knob(kRect, kTag, &grid, 41, 7);
  EXPECT_EQ(knob.getRowCount(), 6);
  EXPECT_EQ(knob.getFrameWidth(), 114);
  EXPECT_EQ(knob.getFrameHeight(), 114);
  const struct {
    double value;
    int column, row;
  } cases[] = {{0.0, 0, 0}, {0.5, 3, 2}, {1.0, 6, 4}, {0.0124, 0, 0}, {0.0125, 0, 1}, {0.15, 1, 0}};
  for (const auto& c : cases) {
    knob.setValue(c.value);
    const KRVPoint offset = drawnOffset(knob);
    EXPECT_DOUBLE_EQ(offset.x, c.column * 114.0) << c.value;
    EXPECT_DOUBLE_EQ(offset.y, c.row * 114.0) << c.value;
  }
  // Frames taken to the nearest pixel; without a bitmap the rectangle's size.
  SizedBitmap column(74, 962);
  KRVAnimKnob thirteen(kRect, kTag, &column, 13, 1);
  EXPECT_EQ(thirteen.getFrameHeight(), 74);
  KRVAnimKnob bare({0, 0, 30.7, 20.2}, kTag, nullptr, 13, 1);
  EXPECT_EQ(bare.getFrameWidth(), 30);
  EXPECT_EQ(bare.getFrameHeight(), 20);
  EXPECT_DOUBLE_EQ(drawnOffset(bare).x, -1) << "nothing drawn without a bitmap";
}

TEST_F(CircularMode, PressSetsTheAngleAndTheDeadZonePinsTheEnd) {
  KRVAnimKnob knob({20, 20, 80, 80}, kTag, nullptr, 41, 7);
  RecordingView view(&knob);
  knob.setValue(0.1);
  knob.onMouseDown({50, 21}, kLeft);  // the top
  EXPECT_NEAR(knob.getValue(), 0.5, 1e-12);
  knob.onMouseMoved({77, 50}, kLeft);  // three o'clock
  EXPECT_NEAR(knob.getValue(), 5.0 / 6.0, 1e-12);
  knob.onMouseMoved({74, 74}, kLeft);  // lower right, near 1
  EXPECT_GT(knob.getValue(), 0.95);
  knob.onMouseMoved({51, 79}, kLeft);  // the bottom, right half
  EXPECT_DOUBLE_EQ(knob.getValue(), 1.0);
  knob.onMouseMoved({26, 74}, kLeft);  // on to the lower left
  EXPECT_DOUBLE_EQ(knob.getValue(), 1.0) << "pinned at the end it came from";
  knob.onMouseUp({0, 0}, 0);
  EXPECT_FALSE(knob.isEditing());
  EXPECT_NEAR(knob.valueFromAngle({30, 3}), 0.5, 1e-12);
  EXPECT_NEAR(knob.valueFromAngle({3, 30}), 1.0 / 6.0, 1e-12) << "nine o'clock";
}
