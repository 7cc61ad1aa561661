// The bar's basic control: its press and hover states, the idle fade, its
// inner plate, and the button face.
#include <gtest/gtest.h>

#include "ControlProbes.h"
#include "DrawingLog.h"
#include "KRVGuiDefaults.h"
#include "PresetBarBasicControl.h"

namespace {

// Drives the basic control directly with mouse events and idle ticks, then reads its flags,
// countdown, rectangles and face. The view is attached as listener on construction, so it records
// the values the control publishes and the redraws it asks for. An event sets the press and hover
// flags and may start or stop the countdown; fadeHover runs it down, and drawBarButtonFace reads
// the resulting hover state.
struct Basic {
  Basic() : control({10, 0, 70, 28}, 77), view(&control) { control.setValue(0.25); }
  PresetBarBasicControl control;
  RecordingView view;
};

}  // namespace

TEST(BarBasicControl, EventsSetPressHoverAndCountdownAsTheStateTableSays) {
  Basic b;
  EXPECT_EQ(b.control.getViewKind(), kKRVViewKindCustom);
  EXPECT_DOUBLE_EQ(b.control.getDefaultValue(), 0.5);
  // The rows run in order on one control, so each expectation depends on the rows before it.
  // Entering stops a running countdown: row 7 takes the 30 left by the exit back to 0.
  const struct {
    const char* event;
    bool pressed, hovered;
    int32_t countdown;
  } steps[] = {{"enter", false, true, 0}, {"down", true, true, 30},  {"move", false, true, 30},
               {"down", true, true, 30},  {"up", false, true, 30},   {"exit", false, false, 30},
               {"enter", false, true, 0}, {"exit", false, false, 30}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.event);
    const std::string e = s.event;
    const KRVPoint p{20, 10};
    KRVMouseResult answer = 0;
    if (e == "enter") answer = b.control.onMouseEntered(p, 0);
    if (e == "down") answer = b.control.onMouseDown(p, kKRVButtonLeft);
    if (e == "move") answer = b.control.onMouseMoved(p, kKRVButtonLeft);
    if (e == "up") answer = b.control.onMouseUp(p, 0);
    if (e == "exit") answer = b.control.onMouseExited(p, 0);
    EXPECT_EQ(answer, kKRVMouseHandled);
    EXPECT_EQ(b.control.isPressed(), s.pressed);
    EXPECT_EQ(b.control.isHovered(), s.hovered);
    EXPECT_EQ(b.control.getHoverCountdown(), s.countdown);
  }
  // Two rows are "down", hence two entries. The 0.25 set while the fixture was built is not among
  // them, so setValue alone does not publish.
  EXPECT_EQ(b.view.values(), (std::vector<double>{0.25, 0.25})) << "each left press publishes the value unchanged";
}

TEST(BarBasicControl, OtherButtonsAndTheWheelChangeNothingYetAreHandled) {
  for (KRVButtonState other : {kKRVButtonRight, kKRVButtonMiddle, kKRVButtonRight | kKRVButtonDoubleClick}) {
    Basic b;
    EXPECT_EQ(b.control.onMouseDown({20, 10}, other), kKRVMouseHandled);
    EXPECT_FALSE(b.control.isPressed());
    EXPECT_EQ(b.control.getHoverCountdown(), 0);
    EXPECT_TRUE(b.view.published.empty());
  }
  Basic b;
  EXPECT_TRUE(b.control.onWheel({20, 10}, 1.0f, 0));
  EXPECT_TRUE(b.view.published.empty());
}

TEST(BarBasicControl, TheIdleFadeClearsTheFlagsOnTheThirtiethTick) {
  Basic b;
  b.control.onMouseDown({20, 10}, kKRVButtonLeft);
  b.control.onMouseMoved({20, 10}, 0);  // hovered again, countdown still running
  const int redrawsBefore = b.view.redraws;
  // The press set the countdown to 30, so 29 ticks leave it at 1 and must not ask for a redraw.
  for (int tick = 1; tick < 30; ++tick) b.control.fadeHover();
  EXPECT_TRUE(b.control.isHovered()) << "still lit after 29 ticks";
  EXPECT_EQ(b.view.redraws, redrawsBefore);
  b.control.fadeHover();
  EXPECT_FALSE(b.control.isHovered());
  EXPECT_FALSE(b.control.isPressed());
  EXPECT_EQ(b.control.getHoverCountdown(), 0);
  EXPECT_EQ(b.view.redraws, redrawsBefore + 1);
  b.control.fadeHover();
  EXPECT_EQ(b.control.getHoverCountdown(), 0) << "a stopped countdown stays at 0";
}

TEST(BarBasicControl, InnerPlateFollowsTheRectangleAndStaysOrdered) {
  Basic b;
  EXPECT_EQ(b.control.getInnerRect(), (KRVRect{14, 4, 66, 24}));
  // An inset of 4 on this 6 by 5 rectangle puts the left edge at 104 and the right at 102, the top
  // at 14 and the bottom at 11, so both pairs are exchanged.
  b.control.setViewSize({100, 10, 106, 15});
  EXPECT_EQ(b.control.getRect(), (KRVRect{100, 10, 106, 15}));
  EXPECT_EQ(b.control.getInnerRect(), (KRVRect{102, 11, 104, 14})) << "an inset wider than the button, swapped";
}

TEST(BarButtonFace, PlateAndLightLayerOnlyWhileHovered) {
  Basic b;
  DrawingLog plain;
  drawBarButtonFace(b.control, &plain);
  EXPECT_TRUE(plain.polygons.empty()) << "the bar shows through an unhovered button";
  EXPECT_EQ(plain.pen.font, gColorBarGrey);
  EXPECT_EQ(plain.pen.frame, (KRVColor{255, 255, 255, 255}));
  EXPECT_EQ(plain.pen.lineWidth, 1);

  b.control.onMouseEntered({20, 10}, 0);
  DrawingLog lit;
  drawBarButtonFace(b.control, &lit);
  ASSERT_EQ(lit.polygons.size(), 2u);
  EXPECT_EQ(lit.polygons[0].pen.fill, (KRVColor{44, 44, 47, 255}));
  EXPECT_EQ(lit.polygons[1].pen.fill, (KRVColor{101, 101, 107, 100}));
  for (const auto& p : lit.polygons) {
    EXPECT_EQ(p.style, kKRVDrawFilled);
    // The outline starts where the top left corner's arc ends: the inner plate's left edge 14 plus
    // radius 4, at its top 4.
    EXPECT_EQ(p.points.front(), (KRVPoint{18, 4})) << "the inner plate with radius 4";
  }
  EXPECT_EQ(lit.pen.font, gColorBarLight);
}
