// The zoomable frame: its zoom rule, a click on a zoomed frame landing on the
// control under the pointer, wheel turns for the topmost modal view, and the
// buttons it remembers for the idle tick's poll.
#include <gtest/gtest.h>

#include <limits>

#include "EditorProbes.h"
#include "KRVAnimKnob.h"
#include "TkView.h"

namespace {

using Editor = TestEditionEditor;

// Stands in for a modal view in the wheel test. It counts the turns that reach it and draws
// nothing of its own.
class WheelCounter : public krvtk::View {
 public:
  explicit WheelCounter(const krvtk::Rect& r) : krvtk::View(r) {}
  // Reports each turn as handled whatever its point, axis or distance, so the count shows routing
  // alone.
  bool onWheel(const krvtk::Point&, krvtk::WheelAxis, float, uint32_t) override {
    ++wheels;
    return true;
  }
  int wheels = 0;
};

}  // namespace

TEST(ZoomableFrame, ZoomIsRefusedAtZeroAndLimitedTo70To400Percent) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Exactly zero is refused and leaves the factor at 1.0. The other rows are accepted: 0.5 is
  // raised to 0.7 and 9.0 lowered to 4.0, but 0.005, 0.01, -2.0 and NaN end at 1.0, not at the 0.7
  // floor.
  const struct {
    double requested;
    bool accepted;
    double applied;
  } cases[] = {{0.0, false, 1.0},  {0.005, true, 1.0}, {0.01, true, 1.0}, {0.5, true, 0.7},  {0.7, true, 0.7},
               {1.25, true, 1.25}, {4.0, true, 4.0},   {9.0, true, 4.0},  {-2.0, true, 1.0}, {nan, true, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    // A new frame for each row, so the 1.0 after a refusal is the starting factor and not a value
    // left by the row before.
    auto* frame = new Halcyra::KRVFrame({0, 0, 100, 50}, nullptr);
    ASSERT_TRUE(frame->open(nullptr, krvtk::PlatformType::kHeadless));
    // Draws what opening left dirty, so the dirty region checked after setZoom comes from the
    // zoom.
    frame->updateNow();
    EXPECT_EQ(frame->setZoom(c.requested), c.accepted);
    EXPECT_DOUBLE_EQ(frame->getZoomFactor(), c.applied);
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(frame->getZoom(), c.applied) << "the children's scale";
      EXPECT_TRUE(frame->hasDirtyRegion()) << "redrawn whole";
    }
    EXPECT_EQ(frame->getViewSize(), (krvtk::Rect{0, 0, 100, 50})) << "the size is the wrapper's business";
    frame->close();
  }
}

TEST(ZoomableFrame, AClickAt125PercentLandsOnTheControlUnderThePointer) {
  RecordingWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
  ASSERT_TRUE(frame->setZoom(1.25));
  // setZoom leaves the view size alone, so the test enlarges the frame as a wrapper would: 240 by
  // 160 becomes 300 by 200.
  frame->setSize(240 * 1.25, 160 * 1.25);
  const KRVPoint button = centreOf(Editor::kButtonRect);  // (90, 30); the switch starts at x 120
  // The press goes to window point (112.5, 37.5), which divided by 1.25 is the button's centre
  // (90, 30) again.
  wrapper.press({button.x * 1.25, button.y * 1.25});
  wrapper.release({button.x * 1.25, button.y * 1.25});
  ASSERT_EQ(wrapper.sent.size(), 1u);
  EXPECT_EQ(wrapper.sent[0].index, Editor::kButtonTag);
  const KRVPoint knobCorner{Editor::kContainerRect.left + Editor::kKnobRect.left + 2,
                            Editor::kContainerRect.top + Editor::kKnobRect.top + 2};
  wrapper.press(knobCorner);  // unscaled, this point lies inside the knob's top-left corner
  wrapper.release(knobCorner);
  EXPECT_EQ(wrapper.sent.size(), 1u) << "the window point maps outside it";
  frame->updateNow();
  // Samples two pixels to either side of the container's scaled bottom right corner, so a
  // container drawn unscaled or too large fails one of the two checks.
  krvtk::Color inside{}, outside{};
  frame->readPixel(int(Editor::kContainerRect.right * 1.25) - 2, int(Editor::kContainerRect.bottom * 1.25) - 2, inside);
  frame->readPixel(int(Editor::kContainerRect.right * 1.25) + 2, int(Editor::kContainerRect.bottom * 1.25) + 2,
                   outside);
  EXPECT_EQ(inside.red, 60) << "the container is drawn scaled";
  EXPECT_EQ(outside.red, 30);
}

TEST(ZoomableFrame, AWheelTurnGoesToTheTopmostModalViewWhereverThePointerIs) {
  RecordingWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  auto* modal = new WheelCounter({150, 100, 200, 150});
  // An extra reference that keeps the view alive past popModalView, because its count is read
  // again afterwards. The forget at the end gives it back.
  modal->remember();
  ASSERT_TRUE(wrapper.getKRVFrame()->pushModalView(modal));
  const double before = wrapper.editor()->knob->getValue();
  wrapper.wheel(centreOf(Editor::kKnobRect), 1.0f);
  EXPECT_EQ(modal->wheels, 1);
  EXPECT_DOUBLE_EQ(wrapper.editor()->knob->getValue(), before);
  EXPECT_TRUE(wrapper.sent.empty());
  wrapper.getKRVFrame()->popModalView(modal);
  wrapper.wheel(centreOf(Editor::kKnobRect), 1.0f);
  EXPECT_EQ(modal->wheels, 1);
  EXPECT_EQ(wrapper.sent.size(), 1u) << "without the modal view the knob turns";
  modal->forget();
}

TEST(ZoomableFrame, RemembersTheButtonsOfTheLastPressOrMoveInside) {
  RecordingWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
  EXPECT_FALSE(frame->isMouseInside());
  // The rows are one continuous sequence on one frame, each starting from the state the row before
  // left. The release passes the left button yet must leave none pressed, and the exit clears the
  // buttons although the right one is still reported.
  const struct {
    const char* what;
    std::function<void()> event;
    bool inside;
    uint32_t pressed;
  } steps[] = {
      {"press",
       [&] {
         wrapper.press({5, 5}, kKRVButtonLeft | kKRVButtonShift);
       },
       true, kKRVButtonLeft | kKRVButtonShift},
      {"move",
       [&] {
         wrapper.move({6, 6}, kKRVButtonLeft);
       },
       true, kKRVButtonLeft},
      {"release",
       [&] {
         wrapper.release({6, 6}, kKRVButtonLeft);
       },
       true, 0},
      {"move held",
       [&] {
         wrapper.move({6, 6}, kKRVButtonRight);
       },
       true, kKRVButtonRight},
      {"left the frame",
       [&] {
         frame->platformMouseExited({300, 6}, kKRVButtonRight);
       },
       false, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.event();
    EXPECT_EQ(frame->isMouseInside(), s.inside);
    EXPECT_EQ(frame->getPressedButtons(), s.pressed);
  }
}
