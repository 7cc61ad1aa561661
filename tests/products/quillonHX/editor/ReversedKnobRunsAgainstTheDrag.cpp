// The reversed knob: up and right lower it (right counting half), shift
// mid-drag changes the speed without a jump, and the wheel turns it the
// other way round.
#include <gtest/gtest.h>

#include <vector>

#include "CReversedKnob.h"
#include "ControlProbes.h"

namespace {

constexpr int32_t kScHpf = 2;
// The middle is (488, 104), where drag() presses, and the 38 x 38 size equals one frame of the
// film strip used in the last test.
const KRVRect kRect{469, 85, 507, 123};

// Offsets count from the press point, not from the move before, so two equal entries mean the
// mouse stood still. A positive dy is down the screen.
struct Move {
  double dx, dy;
  KRVButtonState buttons;
};

// Presses at (488, 104), moves by each step from there, releases.
std::vector<double> drag(double start, const std::vector<Move>& moves) {
  CReversedKnob knob(kRect, kScHpf, nullptr, 9, 1);
  // A full sweep takes 100 pixels of vertical travel, so up 50 from 1.0 gives 0.5; sideways it
  // takes 200.
  knob.dragRange = 100;
  RecordingView view(&knob);
  knob.setValue(start);
  EXPECT_EQ(knob.onMouseDown({488, 104}, kLeft), kKRVMouseHandled);
  for (const Move& m : moves) EXPECT_EQ(knob.onMouseMoved({488 + m.dx, 104 + m.dy}, m.buttons), kKRVMouseHandled);
  EXPECT_TRUE(knob.isEditing());
  // The release is far from the last move, so a value wrongly taken from its position would show
  // up as the last one returned.
  knob.onMouseUp({0, 0}, 0);
  EXPECT_FALSE(knob.isEditing());
  return view.values();
}

TEST(ReversedKnob, UpAndRightLowerTheValueDownRaisesIt) {
  const struct {
    const char* what;
    double start;
    std::vector<Move> moves;
    double last;
  } cases[] = {
      {"100 up", 1.0, {{0, -100, kLeft}}, 0.0},
      {"200 right", 1.0, {{200, 0, kLeft}}, 0.0},
      {"50 up", 1.0, {{0, -50, kLeft}}, 0.5},
      {"40 down", 0.2, {{0, 40, kLeft}}, 0.6},
      {"60 left", 0.2, {{-60, 0, kLeft}}, 0.5},
      {"stops at 1", 0.9, {{0, 30, kLeft}}, 1.0},
      // 40 up gives 0.6; shift without motion keeps it; 15 more up take 15/1500.
      {"shift mid-drag", 1.0, {{0, -40, kLeft}, {0, -40, kLeftShift}, {0, -55, kLeftShift}}, 0.59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> values = drag(c.start, c.moves);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), c.last, 1e-6);  // the movement is held in single precision
  }
  // Entries 1 and 2 belong to the two moves at the same spot, without and with shift. If shift
  // applied its slower speed to the whole 40 pixels, the value would leap from 0.6 to 1 - 40/1500,
  // about 0.97.
  const std::vector<double> shifted = drag(1.0, {{0, -40, kLeft}, {0, -40, kLeftShift}});
  EXPECT_NEAR(shifted[2], shifted[1], 1e-6) << "no jump when shift goes down";
}

// The change is step * distance, times the fine factor with shift, and is subtracted: 0.5 - 0.25 *
// 0.2 = 0.45, and a small turn of 0.05 gives 0.4875. With a factor of 1.0 shift makes no
// difference. Results stop at 0 and 1.
TEST(ReversedKnob, WheelUpLowersByTheStep) {
  const struct {
    float distance;
    KRVButtonState buttons;
    double fineFactor;
    double start, after;
  } cases[] = {
      {1.0f, 0, 1.0, 0.5, 0.25},
      {-1.0f, 0, 1.0, 0.5, 0.75},
      {1.0f, kKRVButtonShift, 1.0, 0.5, 0.25},
      {1.0f, kKRVButtonShift, 0.2, 0.5, 0.45},
      {0.05f, 0, 1.0, 0.5, 0.4875},
      {1.0f, 0, 1.0, 0.1, 0.0},
      {-1.0f, 0, 1.0, 0.9, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.distance << " buttons " << c.buttons);
    CReversedKnob knob({469, 46, 507, 84}, 3, nullptr, 5, 1);
    knob.wheelStep = 0.25;
    knob.fineWheelFactor = c.fineFactor;
    RecordingView view(&knob);
    knob.setValue(c.start);
    EXPECT_TRUE(knob.onWheel({480, 60}, c.distance, c.buttons));
    // The start value is set with the view already attached, so a count of one also shows that
    // setValue publishes nothing.
    ASSERT_EQ(view.published.size(), 1u);
    EXPECT_NEAR(view.published[0].value, c.after, 1e-7);
  }
}

TEST(ReversedKnob, TakesTheFilmStripKnobsPressAndDrawing) {
  SizedBitmap strip(38, 342);
  CReversedKnob knob(kRect, kScHpf, &strip, 9, 1);
  RecordingView view(&knob);
  knob.setValue(0.9);
  // The alt press resets to 0.5, the knob's value when no other default is given, and ends the
  // gesture there, so the move after it is not handled.
  EXPECT_EQ(knob.onMouseDown({480, 100}, kLeft | kKRVButtonAlt), kKRVMouseHandledNoMoreEvents);
  EXPECT_EQ(knob.getValue(), 0.5) << "the reset gesture";
  EXPECT_EQ(knob.onMouseMoved({480, 100}, 0), kKRVMouseNotHandled);
  knob.setValue(1.0);
  // The strip holds 342 / 38 = 9 frames, and 1.0 draws the last, at 8 * 38 = 304. The drawing is
  // not reversed, only the drag and the wheel.
  EXPECT_EQ(drawnOffset(knob).y, 8 * 38.0);
}

}  // namespace
