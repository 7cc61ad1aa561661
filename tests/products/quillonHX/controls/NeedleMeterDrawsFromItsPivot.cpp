// The needle meter: where the needle line runs for a value, which face and
// needle colour it draws lit and unlit, and that it ignores the mouse.
#include <gtest/gtest.h>

#include <cmath>

#include "CQuillonVuMeter2.h"
#include "LineRecordingContext.h"

namespace {

// Builds a meter on three counting images and reads back what it draws through a recording
// context. The first test checks the needle's geometry, the second the choice of face and colour,
// and the third its answers to mouse and wheel. The rectangle's corner is deliberately fractional
// in effect: the face has to land on whole pixels.
const KRVRect kMeterRect{265.6, 66.2, 365.6, 108.2};
const KRVPoint kPivot{315, 154};

// Declared before the meter in each test, so the images outlive the meter that refers to them.
struct Faces {
  SizedBitmap lit{100, 42}, patch{113, 47}, unlit{100, 42};
};

TEST(NeedleMeter, NeedleRunsFromInnerToOuterRadiusOverTheSixtyDegreeArc) {
  Faces faces;
  CQuillonVuMeter2 meter(kMeterRect, 20, &faces.lit, &faces.patch, &faces.unlit, kPivot, 3, 86);
  // At either end the needle leans 30 degrees from upright: 86 * sin 30 = 43 across and 86 * cos
  // 30 = 74.478 up. Up is minus, because y grows downwards.
  const double px = 315.5, py = 154.5;  // the centre of the pivot pixel
  const struct {
    double value;
    double endX, endY;
  } cases[] = {
      {0.0, px - 43, py - 74.478},  {0.5, px, py - 86},
      {1.0, px + 43, py - 74.478},  {1.7, px + 43, py - 74.478},  // the base clamps what reaches the drawing
      {-0.2, px - 43, py - 74.478},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    meter.setValue(c.value);
    LineRecordingContext context;
    meter.draw(&context);
    ASSERT_EQ(context.lines.size(), 1u);
    const auto& line = context.lines[0];
    EXPECT_NEAR(line.to.x, c.endX, 1e-3);
    EXPECT_NEAR(line.to.y, c.endY, 1e-3);
    // Checks only the distance of the start point from the pivot, which is the inner radius.
    EXPECT_NEAR(std::hypot(line.from.x - px, line.from.y - py), 3.0, 1e-9);
    EXPECT_EQ(line.width, 2.0);
  }
}

TEST(NeedleMeter, LitAndUnlitFacesWithTheirNeedleColours) {
  Faces faces;
  CQuillonVuMeter2 meter(kMeterRect, 20, &faces.lit, &faces.patch, &faces.unlit, kPivot, 3, 86);
  // The constructor takes one reference on each image; the last test checks that they are given
  // back.
  EXPECT_EQ(faces.lit.remembers + faces.patch.remembers + faces.unlit.remembers, 3);
  EXPECT_TRUE(meter.isFaceLit());
  EXPECT_EQ(meter.getValue(), 0.0);
  EXPECT_EQ(meter.getViewKind(), kKRVViewKindCustom);
  // The base's own bitmap stays empty although the meter holds three images.
  EXPECT_EQ(meter.getBitmap(), nullptr);
  // The face sits at the rectangle's whole-pixel corner in the lit image's size.
  EXPECT_EQ(meter.getFaceRect().left, 265);
  EXPECT_EQ(meter.getFaceRect().top, 66);
  // The right edge is 265 + 100, counted from the whole-pixel corner and not from 365.6.
  EXPECT_EQ(meter.getFaceRect().right, 365);
  EXPECT_EQ(meter.getFaceRect().bottom, 108);
  const struct {
    bool lit;
    KRVBitmap* face;
    KRVColor needle;
  } cases[] = {{true, &faces.lit, {170, 165, 160, 255}}, {false, &faces.unlit, {140, 135, 130, 255}}};
  for (const auto& c : cases) {
    meter.setFaceLit(c.lit);
    LineRecordingContext context;
    meter.draw(&context);
    ASSERT_EQ(context.bitmaps.size(), 1u) << "the patch is never drawn";
    EXPECT_EQ(context.bitmaps[0].bitmap, c.face);
    EXPECT_EQ(context.bitmaps[0].alpha, 1.0f);
    EXPECT_EQ(context.bitmaps[0].offset.x, 0);
    EXPECT_TRUE(sameColor(context.lines.at(0).color, c.needle)) << c.lit;
  }
  // Passes if drawing without a context simply returns.
  meter.draw(nullptr);
}

TEST(NeedleMeter, IgnoresTheMouseAndSwallowsTheWheel) {
  Faces faces;
  {
    // The inner scope destroys the meter before the forgets are counted.
    CQuillonVuMeter2 meter(kMeterRect, 20, &faces.lit, &faces.patch, &faces.unlit, kPivot, 3, 86);
    RecordingView view(&meter);
    meter.setValue(0.4);
    EXPECT_EQ(meter.onMouseDown({300, 80}, kLeft), kKRVMouseNotHandled);
    EXPECT_EQ(meter.onMouseMoved({300, 80}, kLeft), kKRVMouseNotHandled);
    // The wheel event is reported as handled, yet the value stays at 0.4.
    EXPECT_TRUE(meter.onWheel({300, 80}, 1.0f, 0));
    EXPECT_EQ(meter.getValue(), 0.4);
    EXPECT_TRUE(view.published.empty());
  }
  EXPECT_EQ(faces.lit.forgets + faces.patch.forgets + faces.unlit.forgets, 3);
}

}  // namespace
