// The label buttons, the zoom button's wheel, reset and click, the zoom menu's
// rows, and the zoom corner with the ratio of its drag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BarBench.h"
#include "ControlProbes.h"
#include "DrawingLog.h"
#include "KRVGuiDefaults.h"
#include "PresetBarLabelButton.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleOptionMenu.h"

// Exercises the bar's buttons and zoom controls, alone with a RecordingView that keeps what they
// publish, or joined to handler, menu and editor in a BarBench. A zoom change is stored in the
// button and marked pending, then published under kTagZoom. The button's value is separate from
// its zoom: it is 1 while the menu is open and 0 otherwise. Opening the menu publishes under the
// same tag, so the pending mark is what tells a new zoom from a mere click.
TEST(LabelButton, EachLeftClickFlipsAndPublishesAndItsLabelSitsOnePixelHigh) {
  PresetBarLabelButton save({0, 25, 60, 53}, kTagSave);
  RecordingView view(&save);
  save.setLabel("Save");
  save.setFont(gFontArial14);
  save.setValue(0);
  // Three presses without a release between them: from 0 the value goes 1, 0, 1, so the flip
  // happens on the press.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(save.onMouseDown({30, 40}, kKRVButtonLeft), kKRVMouseHandled);
  EXPECT_EQ(view.values(), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(save.onMouseDown({30, 40}, kKRVButtonRight), kKRVMouseHandled);
  EXPECT_EQ(view.published.size(), 3u) << "other buttons publish nothing";

  const struct {
    const char* state;
    bool hover, press;
    KRVColor colour;
  } looks[] = {{"plain", false, false, {184, 184, 184, 255}},
               {"hovered", true, false, {219, 219, 219, 255}},
               {"pressed", true, true, {250, 250, 250, 255}}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.state);
    // A new button for each look, so that hover and press do not carry over. The pressed look is
    // hovered too, as it would be under a real mouse.
    PresetBarLabelButton copy({62, 25, 122, 53}, kTagCopy);
    copy.setLabel("Copy");
    copy.setFont(gFontArial14);
    if (look.hover) copy.onMouseEntered({70, 30}, 0);
    if (look.press) copy.onMouseDown({70, 30}, kKRVButtonLeft);
    DrawingLog log;
    copy.draw(&log);
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0].text, "Copy");
    // The button spans 25 to 53 and its text 24 to 52: moved up by one pixel, not resized.
    EXPECT_EQ(log.texts[0].rect, (KRVRect{62, 24, 122, 52}));
    EXPECT_EQ(log.texts[0].align, kKRVTextAlignCenter);
    EXPECT_EQ(log.texts[0].pen.font, look.colour);
    EXPECT_EQ(log.texts[0].pen.typeface, gFontArial14);
  }
  PresetBarLabelButton longLabel({0, 0, 60, 28}, kTagSave);
  // Of 40 characters the label keeps the first 31.
  longLabel.setLabel(std::string(40, 'a').c_str());
  EXPECT_EQ(std::string(longLabel.getLabel()), std::string(31, 'a'));
}

TEST(ZoomButton, WheelStepsFivePointsOneWithShiftWithinTheLimits) {
  // A whole notch moves the zoom by 0.05, or by 0.01 with shift. A distance of 3 counts as one
  // notch, while a fraction scales the step: 0.05 x 0.05 = 0.0025. From 3.98 a notch would reach
  // 4.03 and stops at 4.0; the lower limit is 0.7. A NaN distance leaves the zoom alone. The
  // expected values widen 0.05f to double because the distance arrives as a float.
  const struct {
    double start;
    float distance;
    KRVButtonState buttons;
    double zoom;
  } cases[] = {
      {1.0, 1.0f, 0, 1.05},
      {1.0, -1.0f, 0, 0.95},
      {1.0, 3.0f, 0, 1.05},
      {1.0, 1.0f, kKRVButtonShift, 1.01},
      {1.0, -1.0f, kKRVButtonShift, 0.99},
      {1.0, 0.05f, 0, 1.0 + double(0.05f) * 0.05},
      {1.0, 0.05f, kKRVButtonShift, 1.0 + double(0.05f) * 0.1 * 0.1},
      {4.0, 1.0f, 0, 4.0},
      {0.7, -1.0f, 0, 0.7},
      {3.98, 1.0f, 0, 4.0},
      {1.0, std::nanf(""), 0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.distance << " buttons " << c.buttons);
    PresetBarScaleMenuButton button({0, -1, 60, 27});
    RecordingView view(&button);
    button.setZoom(c.start);
    EXPECT_TRUE(button.onWheel({30, 10}, c.distance, c.buttons));
    EXPECT_DOUBLE_EQ(button.getZoom(), c.zoom);
    EXPECT_TRUE(button.isZoomPending());
    EXPECT_EQ(view.published.size(), 1u) << "published even at a limit";
  }
  PresetBarScaleMenuButton button({0, -1, 60, 27});
  EXPECT_EQ(button.getTag(), kTagZoom);
  EXPECT_EQ(std::string(button.getLabel()), "100%");
  EXPECT_DOUBLE_EQ(button.getZoom(), 1.0);
  // The value starts at 0 although the zoom is 1.0, since it tells whether the menu is open.
  EXPECT_DOUBLE_EQ(button.getValue(), 0.0);
  for (const auto& [z, label] :
       {std::pair{1.25, "125%"}, std::pair{0.7, "70%"}, std::pair{1.102, "110%"}, std::pair{3.996, "400%"}}) {
    // The wheel sets the pending mark first; otherwise the check that relabelling clears it would
    // prove nothing.
    button.onWheel({30, 10}, 1.0f, 0);
    button.setZoomLabel(z);
    // The label rounds to whole percents, the zoom does not: 3.996 reads "400%" and stays 3.996.
    EXPECT_EQ(std::string(button.getLabel()), label);
    EXPECT_DOUBLE_EQ(button.getZoom(), z);
    EXPECT_FALSE(button.isZoomPending()) << "relabelling clears the pending zoom";
  }
}

TEST(ZoomButton, DoubleControlOrAltClickResetsTo100AndAnswers4) {
  for (KRVButtonState gesture :
       {kKRVButtonLeft | kKRVButtonDoubleClick, kKRVButtonLeft | kKRVButtonAlt, kKRVButtonLeft | kKRVButtonControl}) {
    SCOPED_TRACE(gesture);
    BarBench bench;
    bench.addZoomStack();
    bench.zoomButton->setZoom(2.5);
    // The value is set as if the menu were open, so that the reset can be seen to bring it back to
    // 0.
    bench.zoomButton->setValue(1.0);
    EXPECT_EQ(bench.zoomButton->onMouseDown({30, 10}, gesture), 4);
    EXPECT_DOUBLE_EQ(bench.zoomButton->getZoom(), 1.0);
    EXPECT_TRUE(bench.zoomButton->isZoomPending());
    EXPECT_DOUBLE_EQ(bench.zoomButton->getValue(), 0.0);
    ASSERT_EQ(bench.editor.changes.size(), 1u);
    EXPECT_EQ(bench.editor.changes[0].index, kTagZoom);
    EXPECT_FALSE(bench.zoomHandler->isPopupOpen()) << "closing a menu that is not open changes nothing";
  }
  BarBench bench;
  bench.addZoomStack();
  bench.clickZoomButton();
  ASSERT_TRUE(bench.zoomHandler->isPopupOpen());
  // Opening the menu has already published a change, which is dropped before the double click.
  bench.editor.changes.clear();
  bench.editor.doubleClick(30, 12);
  EXPECT_FALSE(bench.zoomHandler->isPopupOpen()) << "the second press of a double click closes the menu";
  EXPECT_DOUBLE_EQ(bench.zoomButton->getZoom(), 1.0);
  EXPECT_TRUE(bench.zoomButton->isZoomPending());
}

TEST(ZoomButton, PlainClickTogglesTheMenuAndARightClickOnlyClearsThePending) {
  BarBench bench;
  bench.addZoomStack();
  // Leaves a pending zoom behind, so that the click below has something to clear.
  bench.zoomButton->onWheel({30, 10}, 1.0f, 0);
  bench.editor.changes.clear();
  bench.clickZoomButton();
  EXPECT_TRUE(bench.zoomHandler->isPopupOpen());
  EXPECT_FALSE(bench.zoomButton->isZoomPending());
  EXPECT_DOUBLE_EQ(bench.zoomButton->getValue(), 1.0) << "the halo while open";
  ASSERT_EQ(bench.editor.changes.size(), 1u) << "the click publishes, with nothing pending";
  EXPECT_EQ(bench.zoomHandler->getMenuRect(), (KRVRect{1, 2, 201, 230}))
      << "below the band, under the button's left edge";
  bench.clickZoomButton();
  EXPECT_FALSE(bench.zoomHandler->isPopupOpen());

  bench.zoomButton->onWheel({30, 10}, 1.0f, 0);
  bench.editor.changes.clear();
  // The value is noted before the right click, which must clear the pending zoom without flipping
  // the value or publishing.
  const double value = bench.zoomButton->getValue();
  EXPECT_EQ(bench.zoomButton->onMouseDown({30, 10}, kKRVButtonRight), kKRVMouseHandled);
  EXPECT_FALSE(bench.zoomButton->isZoomPending());
  EXPECT_DOUBLE_EQ(bench.zoomButton->getValue(), value);
  EXPECT_FALSE(bench.zoomHandler->isPopupOpen()) << "the handler ignores a right click";
  EXPECT_TRUE(bench.editor.changes.empty());
}

TEST(ZoomMenu, EachRowGivesItsZoomAndOnlyTheStepsKeepTheMenuOpen) {
  // Rows 0 to 7 set a fixed zoom whatever the start, rows 8 and 9 step up and down by 0.05, and
  // row 10 closes without a zoom. At 4.0 and 0.7 the steps change nothing, yet they still count as
  // pending and keep the menu open.
  const struct {
    int row;
    double start;
    double zoom;
    bool pending;  // a zoom was published for the bar to apply
    bool open;
  } cases[] = {
      {0, 1.0, 0.70, true, false},   {1, 1.0, 0.85, true, false}, {2, 2.0, 1.00, true, false},
      {3, 1.0, 1.25, true, false},   {4, 1.0, 1.50, true, false}, {5, 1.0, 1.75, true, false},
      {6, 1.0, 2.00, true, false},   {7, 1.0, 2.50, true, false}, {8, 1.0, 1.05, true, true},
      {9, 1.0, 0.95, true, true},    {8, 4.0, 4.00, true, true},  {9, 0.7, 0.70, true, true},
      {10, 1.3, 1.30, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.start);
    BarBench bench;
    bench.addZoomStack();
    bench.zoomButton->setZoom(c.start);
    bench.clickZoomButton();
    // Drops the change published by opening the menu, so the count below covers the row alone.
    bench.editor.changes.clear();
    bench.clickZoomRow(c.row);
    EXPECT_NEAR(bench.zoomButton->getZoom(), c.zoom, 1e-12);
    EXPECT_EQ(bench.zoomButton->isZoomPending(), c.pending);
    EXPECT_EQ(bench.zoomHandler->isPopupOpen(), c.open);
    EXPECT_DOUBLE_EQ(bench.zoomButton->getValue(), c.open ? 1.0 : 0.0);
    // The selection is empty again after the pick, also when the menu stays open.
    EXPECT_EQ(bench.zoomHandler->getMenu()->getSelectedRow(), -1);
    // The button's pending zoom first (when there is one), then the menu's own value.
    ASSERT_EQ(bench.editor.changes.size(), c.pending ? 2u : 1u);
    for (const auto& change : bench.editor.changes) EXPECT_EQ(change.index, kTagZoom);
    if (c.pending) {
      char label[8];
      // Adding 0.5 before the cut to int rounds to the nearest percent, so a product just under a
      // whole number, such as 69.999, still prints as 70.
      std::snprintf(label, sizeof label, "%d%%", int(c.zoom * 100 + 0.5));
      EXPECT_EQ(std::string(bench.zoomButton->getLabel()), label);
    }
  }
  BarBench bench;
  bench.addZoomStack();
  bench.zoomButton->setZoom(1.3);
  bench.clickZoomButton();
  bench.editor.click(300, 200);  // beside the menu: like "Close"
  EXPECT_FALSE(bench.zoomHandler->isPopupOpen());
  EXPECT_DOUBLE_EQ(bench.zoomButton->getZoom(), 1.3);
  EXPECT_FALSE(bench.zoomButton->isZoomPending());
}

TEST(ZoomMenu, InvisibleHandlerAndTwoSeparatorsOverTheMenu) {
  BarBench bench;
  bench.addZoomStack();
  DrawingLog handlerLog;
  bench.zoomHandler->draw(&handlerLog);
  EXPECT_TRUE(handlerLog.shapes.empty() && handlerLog.texts.empty() && handlerLog.lines.empty());
  // The handler gives out its menu as a more general type, and the cast also proves which menu it
  // holds.
  auto* menu = dynamic_cast<PresetBarScaleOptionMenu*>(bench.zoomHandler->getMenu());
  ASSERT_NE(menu, nullptr);
  DrawingLog log;
  menu->draw(&log);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].from, (KRVPoint{0, 164}));
  EXPECT_EQ(log.lines[0].to, (KRVPoint{200, 164}));
  EXPECT_EQ(log.lines[1].from, (KRVPoint{0, 204}));
  EXPECT_EQ(log.lines[1].pen.frame, (KRVColor{184, 184, 184, 200}));
  EXPECT_EQ(log.lines[1].pen.lineWidth, 1);
  // One text for each of the rows 0 to 10.
  EXPECT_EQ(log.texts.size(), 11u);
}

TEST(ZoomButton, OpenMenuDrawsAHaloOfSixteenShiftedLabels) {
  PresetBarScaleMenuButton button({0, -1, 60, 27});
  button.setValue(1.0);
  DrawingLog log;
  button.draw(&log);
  // Sixteen faint copies come first, then two more texts on top. Entry 0 is shifted by 2 to the
  // right and entry 15 by 1 right and 1 up; the last lies exactly on the button's rectangle.
  ASSERT_EQ(log.texts.size(), 18u);
  EXPECT_EQ(log.texts[0].rect, (KRVRect{2, -1, 62, 27}));
  EXPECT_EQ(log.texts[15].rect, (KRVRect{1, -2, 61, 26}));
  EXPECT_EQ(log.texts[0].pen.font, (KRVColor{208, 224, 238, 30}));
  EXPECT_EQ(log.texts[16].pen.font, gColorBarWhite);
  EXPECT_EQ(log.texts[17].rect, (KRVRect{0, -1, 60, 27})) << "not moved up, unlike the label buttons";
}

TEST(ZoomCorner, GripDrawingQuietPressesAndTheDragRatio) {
  PresetBarScaleCornerControl corner({610, 255, 630, 275});
  RecordingView view(&corner);
  EXPECT_EQ(corner.getTag(), kTagZoom);
  // The press, move and release handlers share one signature, so one loop can call them through
  // member pointers. They report the mouse as handled but leave the zoom alone.
  for (auto press : {&PresetBarScaleCornerControl::onMouseDown, &PresetBarScaleCornerControl::onMouseMoved,
                     &PresetBarScaleCornerControl::onMouseUp})
    EXPECT_EQ((corner.*press)({620, 265}, kKRVButtonLeft), kKRVMouseHandled);
  EXPECT_TRUE(corner.onWheel({620, 265}, 1.0f, 0));
  EXPECT_TRUE(view.published.empty());
  EXPECT_DOUBLE_EQ(corner.getZoom(), 1.0);

  DrawingLog log;
  corner.draw(&log);
  ASSERT_EQ(log.polygons.size(), 1u);
  // The lower right half of the corner's square, with the first point repeated to close the
  // outline.
  EXPECT_EQ(log.polygons[0].points, (std::vector<KRVPoint>{{610, 275}, {630, 275}, {630, 255}, {610, 275}}));
  EXPECT_EQ(log.polygons[0].pen.fill, (KRVColor{0, 0, 0, 50}));
  ASSERT_EQ(log.lines.size(), 6u);
  // The lines start 4 pixels apart along the bottom and end 4 apart on the right edge. The last of
  // the six therefore shrinks to the corner point.
  EXPECT_EQ(log.lines[5].from, (KRVPoint{630, 275}));
  EXPECT_EQ(log.lines[5].to, (KRVPoint{630, 275}));
  EXPECT_EQ(log.lines[1].from, (KRVPoint{614, 275}));
  EXPECT_EQ(log.lines[1].to, (KRVPoint{630, 259}));
  EXPECT_EQ(log.lines[1].pen.lineWidth, 2);

  const KRVPoint start{600, 300};  // where the drag began; y counts the band
  // The mouse is scaled by the exact zoom, and 52 for the band is added to its y: (300, 124) at
  // zoom 2 becomes (600, 300), the start, so the ratio is 1. The axis whose ratio is farther from
  // 1 decides. Its change is multiplied by 1.02 outward and 0.9 inward, then applied to the start
  // zoom: 660 / 600 = 1.1 gives 1.102, and 540 / 600 = 0.9 gives 0.91 x 2 = 1.82. The limits 0.7
  // and 4.0 come last.
  const struct {
    double exact, startZoom;
    KRVPoint mouse;
    double zoom;
  } drags[] = {
      {1.0, 1.0, {660, 248}, 1.102},       // x ratio 1.1, a little faster outward
      {1.0, 1.0, {300, 248}, 0.7},         // x ratio 0.5: 0.55, limited
      {1.0, 1.0, {606, 293}, 1.153},       // y ratio 1.15 moved more than x
      {1.0, 2.0, {540, 248}, 2.0 * 0.91},  // inward by 0.1: x 0.9 of it
      {2.0, 2.0, {300, 124}, 2.0},         // back where it began, at zoom 2
      {1.0, 3.9, {900, 248}, 4.0},
  };
  for (const auto& d : drags) {
    SCOPED_TRACE(testing::Message() << d.mouse);
    EXPECT_NEAR(PresetBarScaleCornerControl::dragZoom(d.exact, d.mouse, start, d.startZoom), d.zoom, 1e-12);
  }
}
