/*
 * Sends wheel events into a headless frame and checks who receives them when views overlap, a
 * modal view is open or a mouse button is held.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

using Wheel = HeadlessFrameTest;

TEST_F(Wheel, GoesToTheTopmostViewWithDistanceAxisAndModifiers) {
  auto* below = new RecordingView({0, 0, 100, 100});
  auto* above = new RecordingView({0, 0, 50, 50});
  frame->addView(below);
  frame->addView(above);
  frame->platformWheel({10, 10}, WheelAxis::kHorizontal, -1.5f, Buttons::kShift | Buttons::kAlt);
  ASSERT_EQ(above->count("wheel"), 1);
  EXPECT_EQ(below->count("wheel"), 0);
  EXPECT_EQ(above->lastAxis, WheelAxis::kHorizontal);
  EXPECT_FLOAT_EQ(above->lastDistance, -1.5f);
  EXPECT_EQ(above->last("wheel")->buttons, Buttons::kShift | Buttons::kAlt);
  // This point lies outside the 50 by 50 view on top, so the lower one gets the event.
  frame->platformWheel({80, 80}, WheelAxis::kVertical, 1.0f, 0);
  EXPECT_EQ(below->count("wheel"), 1);
}

TEST_F(Wheel, OpenModalViewTakesTheWheelWherever) {
  auto* panel = new RecordingView({0, 0, 200, 100});
  frame->addView(panel);
  auto* modal = new RecordingView({150, 0, 200, 20});
  frame->pushModalView(modal);
  // The point lies over the panel and far left of the modal view, which starts at x 150; the modal
  // view still receives the event.
  frame->platformWheel({10, 10}, WheelAxis::kVertical, 1.0f, 0);
  EXPECT_EQ(modal->count("wheel"), 1);
  EXPECT_EQ(panel->count("wheel"), 0);
  frame->popModalView(modal);
  frame->platformWheel({10, 10}, WheelAxis::kVertical, 1.0f, 0);
  EXPECT_EQ(panel->count("wheel"), 1);
}

TEST_F(Wheel, NotDeliveredWhileAPressHoldsTheMouse) {
  auto* a = new RecordingView({0, 0, 50, 50});
  auto* b = new RecordingView({100, 0, 150, 50});
  frame->addView(a);
  frame->addView(b);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  // The press at (10, 10) landed on a and was not released, so b gets nothing although the pointer
  // is over it.
  frame->platformWheel({110, 10}, WheelAxis::kVertical, 1.0f, 0);
  EXPECT_EQ(b->count("wheel"), 0);
}
