// The bar's remaining buttons at the bar's own rectangles: their geometry,
// their presses and hovers, and what they draw in each state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ABCompPresetBarControl.h"
#include "ABCopyPresetBarControl.h"
#include "BarBench.h"
#include "ControlProbes.h"
#include "DrawingLog.h"
#include "KRVGuiCommandTag.h"
#include "KRVGuiDefaults.h"
#include "PresetBarConfigMenuButton.h"
#include "PresetBarNameControl.h"
#include "PresetBarNudgeControl.h"
#include "PresetBarUndoRedoControl.h"

namespace {

// For sides computed from fractions such as 6.6, which doubles hold only nearly; rectangles of
// whole numbers are compared exactly.
void expectNear(const KRVRect& a, const KRVRect& b) {
  EXPECT_NEAR(a.left, b.left, 1e-9);
  EXPECT_NEAR(a.top, b.top, 1e-9);
  EXPECT_NEAR(a.right, b.right, 1e-9);
  EXPECT_NEAR(a.bottom, b.bottom, 1e-9);
}

}  // namespace

// The nudge halves are 20-pixel squares that meet at the control's centre, (92, 13). The undo
// halves instead leave a gap of 2 pixels around their centre at 340 and reach one pixel past the
// control on either side. The name's text loses 15 pixels at each end.
TEST(BarButtons, GeometryAtTheBarsRectangles) {
  PresetBarNudgeControl nudge({62, -1, 122, 27}, kTagPresetNudge);
  EXPECT_EQ(nudge.getLeftHitRect(), (KRVRect{72, 3, 92, 23}));
  EXPECT_EQ(nudge.getRightHitRect(), (KRVRect{92, 3, 112, 23}));
  expectNear(nudge.getLeftArrowBox(), {75, 6.6, 87, 19.4});
  expectNear(nudge.getRightArrowBox(), {97, 6.6, 109, 19.4});
  const KRVPoint left[] = {{75, 13},     {82.2, 6.6},  {82.2, 9.8},  {85.8, 9.8},
                           {85.8, 16.2}, {82.2, 16.2}, {82.2, 19.4}, {75, 13}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(nudge.getLeftArrow()[i].x, left[i].x, 1e-9) << i;
    EXPECT_NEAR(nudge.getLeftArrow()[i].y, left[i].y, 1e-9) << i;
    // Mirrored about the centre line x = 92, so each pair of x values adds up to 2 * 92 = 184.
    EXPECT_NEAR(nudge.getRightArrow()[i].x, 184 - left[i].x, 1e-9) << "the mirror image " << i;
  }

  PresetBarUndoRedoControl undo({310, 25, 370, 53}, kTagUndoRedo);
  EXPECT_EQ(undo.getLeftHitRect(), (KRVRect{309, 25, 339, 53}));
  EXPECT_EQ(undo.getRightHitRect(), (KRVRect{341, 25, 371, 53}));
  EXPECT_EQ(undo.getUndoArrowBox(), (KRVRect{303, 29, 355, 49}));
  EXPECT_EQ(undo.getRedoArrowBox(), (KRVRect{325, 29, 377, 49}));

  PresetBarNameControl name({128, 3, 366, 23}, kTagPresetName);
  EXPECT_EQ(name.getTextRect(), (KRVRect{143, 3, 351, 23}));
  EXPECT_EQ(std::string(name.getNameText()), "Default");
  EXPECT_FALSE(name.isModified());

  ABCopyPresetBarControl copy({248, 25, 308, 53}, kTagABCopy);
  const KRVPoint arrow[] = {{283.68, 39},     {276.864, 33.24}, {276.864, 36.12}, {273.456, 36.12},
                            {273.456, 41.88}, {276.864, 41.88}, {276.864, 44.76}, {283.68, 39}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(copy.getCopyArrow()[i].x, arrow[i].x, 1e-9) << i;
    EXPECT_NEAR(copy.getCopyArrow()[i].y, arrow[i].y, 1e-9) << i;
  }

  // A new rectangle moves the geometry with it.
  nudge.setViewSize({0, 0, 40, 20});
  EXPECT_EQ(nudge.getLeftHitRect(), (KRVRect{0, 0, 20, 20}));
  name.setViewSize({0, 0, 100, 20});
  EXPECT_EQ(name.getTextRect(), (KRVRect{15, 0, 85, 20}));
}

TEST(BarButtons, ArrowPairsPublishTheirHalfAndRepeatTheLastBetweenThem) {
  const struct {
    const char* what;
    KRVPoint where;
    KRVButtonState buttons;
    double published;  // -1: nothing
    bool left, right;
  } presses[] = {
      {"left arrow", {80, 13}, kKRVButtonLeft, 0, true, false},
      {"right arrow", {100, 13}, kKRVButtonLeft, 1, false, true},
      {"outside both: the last value again", {64, 13}, kKRVButtonLeft, 1, false, false},
      {"the second press of a double click", {80, 13}, kKRVButtonLeft | kKRVButtonDoubleClick, 0, true, false},
      {"a double click alone", {100, 13}, kKRVButtonDoubleClick, 1, false, true},
      {"the shared edge: the right half", {92, 13}, kKRVButtonLeft, 1, true, true},
      {"right click: nothing changes", {80, 13}, kKRVButtonRight, -1, true, true},
  };
  // One control goes through all the presses in order, so each case starts from the value and
  // flags the one before left. That is how a press outside both halves repeats the 1 of the right
  // arrow.
  PresetBarNudgeControl nudge({62, -1, 122, 27}, kTagPresetNudge);
  RecordingView view(&nudge);
  size_t heard = 0;
  for (const auto& p : presses) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(nudge.onMouseDown(p.where, p.buttons), kKRVMouseHandled);
    if (p.published >= 0) {
      ASSERT_EQ(view.published.size(), ++heard);
      EXPECT_DOUBLE_EQ(view.published.back().value, p.published);
      EXPECT_EQ(nudge.getHoverCountdown(), 30);
    } else {
      EXPECT_EQ(view.published.size(), heard);
    }
    // At x = 92 both squares contain the point and both flags are set, while the right half
    // decides the value. The right click that follows keeps both flags as they were.
    EXPECT_EQ(nudge.isLeftPressed(), p.left);
    EXPECT_EQ(nudge.isRightPressed(), p.right);
    EXPECT_FALSE(nudge.isPressed()) << "the base's pressed flag is not used";
  }
  nudge.onMouseUp({80, 13}, 0);
  EXPECT_FALSE(nudge.isLeftPressed() || nudge.isRightPressed());

  PresetBarUndoRedoControl undo({310, 25, 370, 53}, kTagUndoRedo);
  RecordingView undoView(&undo);
  undo.onMouseDown({320, 40}, kKRVButtonLeft);
  // The gap belongs to neither half, so the press publishes the last value, 0, again and does not
  // stay silent.
  undo.onMouseDown({340, 40}, kKRVButtonLeft);  // the 2-pixel gap between the halves
  undo.onMouseDown({360, 40}, kKRVButtonLeft);
  EXPECT_EQ(undoView.values(), (std::vector<double>{0, 0, 1}));
}

TEST(BarButtons, ArrowPairsHoverTheHalfUnderTheMouse) {
  PresetBarUndoRedoControl undo({310, 25, 370, 53}, kTagUndoRedo);
  undo.onMouseEntered({320, 40}, 0);
  EXPECT_TRUE(undo.isHovered());
  EXPECT_TRUE(undo.isLeftHovered());
  EXPECT_FALSE(undo.isRightHovered());
  undo.onMouseMoved({365, 40}, 0);
  EXPECT_FALSE(undo.isLeftHovered());
  EXPECT_TRUE(undo.isRightHovered());
  undo.onMouseMoved({340, 40}, 0);
  EXPECT_FALSE(undo.isLeftHovered() || undo.isRightHovered()) << "the gap";
  // Exit has to clear a press as well as the hover: the release may never arrive once the mouse
  // has left. The point given still lies in the left half, so the exit goes by the event and not
  // by the position.
  undo.onMouseDown({320, 40}, kKRVButtonLeft);
  undo.onMouseExited({320, 40}, 0);
  EXPECT_FALSE(undo.isHovered() || undo.isLeftHovered() || undo.isRightHovered() || undo.isLeftPressed());
  EXPECT_EQ(undo.getHoverCountdown(), 30);
}

// A press flips the value between 0 and 1, with no release needed in between. The point (200, 10)
// lies in the name field but above both AB buttons, and they toggle all the same: these controls
// do not test the position themselves.
TEST(BarButtons, NameAndABButtonsToggleOnTheLeftButtonOnly) {
  PresetBarNameControl name({128, 3, 366, 23}, kTagPresetName);
  ABCompPresetBarControl ab({186, 25, 246, 53}, kTagABSwitch);
  ABCopyPresetBarControl copy({248, 25, 308, 53}, kTagABCopy);
  for (PresetBarBasicControl* control : std::initializer_list<PresetBarBasicControl*>{&name, &ab, &copy}) {
    SCOPED_TRACE(control->getTag());
    RecordingView view(control);
    // Starting from 0 makes the expected pair 1, 0 hold whatever value the control was made with.
    control->setValue(0);
    EXPECT_EQ(control->onMouseDown({200, 10}, kKRVButtonRight), kKRVMouseNotHandled);
    EXPECT_TRUE(view.published.empty());
    EXPECT_FALSE(control->isPressed());
    EXPECT_EQ(control->onMouseDown({200, 10}, kKRVButtonLeft), kKRVMouseHandled);
    EXPECT_EQ(control->onMouseDown({200, 10}, kKRVButtonLeft), kKRVMouseHandled);
    EXPECT_EQ(view.values(), (std::vector<double>{1, 0}));
    EXPECT_TRUE(control->isPressed());
    EXPECT_EQ(control->getHoverCountdown(), 30);
    // The view ends with this pass of the loop while the control lives on, so the control must not
    // keep a pointer to it.
    control->setEngineView(nullptr);
  }
  PresetBarConfigMenuButton config({601, -1, 631, 27}, kTagConfigMenu);
  RecordingView view(&config);
  // Set to 1 first, so that an unchanged value can be told from a toggled one, which would be 0.
  config.setValue(1);
  config.onMouseDown({610, 10}, kKRVButtonLeft);
  EXPECT_EQ(view.values(), std::vector<double>{1}) << "the configuration button publishes its value unchanged";
}

TEST(BarButtons, NameFieldCutsItsTextKeepsTheMarkAndShowsTheBrowserState) {
  PresetBarNameControl name({128, 3, 366, 23}, kTagPresetName);
  name.setNameText("MAXIMUM WIDE MASTER BUS *");  // a 23-character name, modified
  name.setModified(true);
  DrawingLog log;
  name.draw(&log);
  ASSERT_EQ(log.texts.size(), 1u);
  // Drawing writes the shortened text back into the field, so a later draw or getNameText() sees
  // the cut form and the full name is gone from the control.
  EXPECT_EQ(log.texts[0].text, std::string(name.getNameText())) << "the cut text stays in the field";
  // The cut falls in the middle and keeps the tail, since the mark for a modified preset is the
  // last character.
  EXPECT_EQ(log.texts[0].text.substr(log.texts[0].text.size() - 9), "TER BUS *") << "the mark is in the tail";
  EXPECT_NE(log.texts[0].text.find("..."), std::string::npos);
  EXPECT_EQ(log.texts[0].pen.font, (KRVColor{100, 60, 60, 255}));
  EXPECT_EQ(log.texts[0].rect, name.getTextRect());
  ASSERT_EQ(log.polygons.size(), 2u);
  EXPECT_EQ(log.polygons[0].points.size(), 41u) << "the plate";
  EXPECT_EQ(log.polygons[0].points.front(), (KRVPoint{131, 3})) << "radius 3";
  EXPECT_EQ(log.polygons[0].pen.fill, (KRVColor{223, 223, 223, 255}));
  // The third point is the triangle's tip, 4 pixels below the field's centre line at 13 when
  // closed and 4 above it, at 9, when open.
  EXPECT_EQ(log.polygons[1].points[2], (KRVPoint{357, 17})) << "pointing down: the browser is closed";

  name.setValue(1);
  name.setModified(false);
  name.onMouseEntered({200, 10}, 0);
  DrawingLog open;
  name.draw(&open);
  EXPECT_EQ(open.texts[0].pen.font, (KRVColor{0, 0, 0, 255}));
  // The hover does not recolour the triangle; it draws a second one on top, so the count goes from
  // two polygons to three.
  ASSERT_EQ(open.polygons.size(), 3u) << "hovered: the triangle again in white";
  EXPECT_EQ(open.polygons[1].points[2], (KRVPoint{357, 9})) << "pointing up";
  EXPECT_EQ(open.polygons[2].pen.fill, (KRVColor{255, 255, 255, 255}));
  EXPECT_EQ(open.polygons[2].pen.frame, (KRVColor{0, 0, 0, 255}));
}

TEST(BarButtons, ABButtonsShowTheActiveSetupAndTheCopyDirection) {
  ABCompPresetBarControl ab({186, 25, 246, 53}, kTagABSwitch);
  for (const auto& [value, active] : {std::pair{0.0, "A"}, std::pair{1.0, "B"}}) {
    ab.setValue(value);
    DrawingLog log;
    ab.draw(&log);
    // All three signs are drawn in grey first, and the active letter is drawn again in white over
    // its own place. A value below 0.5 stands for A.
    EXPECT_EQ(log.textList(), (std::vector<std::string>{"A", "/", "B", active}));
    EXPECT_EQ(log.texts[3].pen.font, gColorBarWhite);
    EXPECT_EQ(log.texts[0].pen.font, gColorBarGrey);
    EXPECT_EQ(log.texts[3].rect, value < 0.5 ? (KRVRect{190, 29, 216, 47}) : (KRVRect{217, 29, 242, 47}));
  }
  ABCopyPresetBarControl copy({248, 25, 308, 53}, kTagABCopy);
  for (bool fromA : {true, false}) {
    copy.setCopyFromA(fromA);
    DrawingLog log;
    copy.draw(&log);
    // The source always stands on the left and the target on the right; the letters change places,
    // and the two text rectangles stay as they are.
    EXPECT_EQ(log.textList(), fromA ? (std::vector<std::string>{"A", "B"}) : (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(log.texts[0].rect, (KRVRect{257, 29, 267, 47}));
    EXPECT_EQ(log.texts[1].rect, (KRVRect{289, 29, 299, 47}));
  }
  copy.onMouseEntered({270, 40}, 0);
  copy.onMouseDown({270, 40}, kKRVButtonLeft);
  DrawingLog lit;
  copy.draw(&lit);
  // The arrow is drawn after any hover plate, so it is the last polygon whatever lies beneath it.
  const auto& arrow = lit.polygons.back();
  EXPECT_EQ(arrow.pen.frame, (KRVColor{200, 200, 200, 200}));
  EXPECT_EQ(arrow.pen.fill, (KRVColor{205, 138, 138, 255}));
  EXPECT_EQ(arrow.pen.lineWidth, 1.2);
}

TEST(BarButtons, NudgeAndConfigurationColoursFollowTheirState) {
  PresetBarNudgeControl nudge({62, -1, 122, 27}, kTagPresetNudge);
  nudge.onMouseEntered({80, 13}, 0);
  nudge.onMouseDown({80, 13}, kKRVButtonLeft);
  DrawingLog log;
  nudge.draw(&log);
  // The arrows come after the plate, left before right. Only the left half is hovered and pressed
  // here, so the right arrow at index 3 shows the idle colours.
  ASSERT_EQ(log.polygons.size(), 4u) << "the hovered plate, its light layer and the two arrows";
  EXPECT_EQ(log.polygons[2].pen.frame, (KRVColor{200, 200, 200, 200}));
  EXPECT_EQ(log.polygons[2].pen.fill, (KRVColor{187, 187, 184, 255}));
  EXPECT_EQ(log.polygons[3].pen.frame, (KRVColor{127, 127, 124, 200}));
  EXPECT_EQ(log.polygons[3].pen.fill, (KRVColor{127, 127, 124, 200}));
  EXPECT_EQ(log.polygons[3].style, kKRVDrawFilledAndStroked);

  // A press wins over everything and gives white even at value 0. Hovering comes next and replaces
  // the white of an open menu, and only then does the value decide between white and grey.
  const struct {
    const char* state;
    double value;
    bool hover, press;
    KRVColor lines;
  } looks[] = {{"closed", 0, false, false, gColorBarGrey},
               {"open", 1, false, false, gColorBarWhite},
               {"hovered while open", 1, true, false, gColorBarLight},
               {"pressed", 0, true, true, gColorBarWhite}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.state);
    PresetBarConfigMenuButton config({601, -1, 631, 27}, kTagConfigMenu);
    config.setValue(look.value);
    if (look.hover) config.onMouseEntered({610, 10}, 0);
    if (look.press) config.onMouseDown({610, 10}, kKRVButtonLeft);
    DrawingLog lines;
    // The middle line at y = 13 is drawn first, then the upper at 9 and the lower at 17, each
    // inset 8 pixels from the sides: 601 + 8 = 609 and 631 - 8 = 623.
    config.draw(&lines);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[0].from, (KRVPoint{609, 13}));
    EXPECT_EQ(lines.lines[1].to, (KRVPoint{623, 9}));
    EXPECT_EQ(lines.lines[2].from, (KRVPoint{609, 17}));
    for (const auto& l : lines.lines) EXPECT_EQ(l.pen.frame, look.lines);
  }
}

TEST(BarButtons, UndoRedoArrowsAreCirclesOpenOnTheHeadsSide) {
  PresetBarUndoRedoControl undo({310, 25, 370, 53}, kTagUndoRedo);
  undo.onMouseEntered({365, 40}, 0);
  DrawingLog log;
  // A clip of its own lets the test see that drawing restores what it found and does not leave the
  // last band set.
  log.pen.clip = {300, 20, 380, 60};
  undo.draw(&log);
  std::vector<DrawingLog::Shape> circles;
  for (const auto& s : log.shapes)
    if (s.kind == "ellipse") circles.push_back(s);
  // Each arrow strokes the same circle three times under different clips: the part below, a half
  // band between y = 39 and 42, and the part above. Undo's band covers only the right half, so the
  // left stays open for 3 pixels where the head sits; redo does the reverse around x = 351.
  ASSERT_EQ(circles.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(circles[i].rect, (KRVRect{323, 33, 335, 45})) << "undo around (329, 39)";
  EXPECT_EQ(circles[0].pen.clip, (KRVRect{303, 42, 355, 49}));
  EXPECT_EQ(circles[1].pen.clip, (KRVRect{329, 39, 355, 42})) << "undo: open on the left";
  EXPECT_EQ(circles[2].pen.clip, (KRVRect{303, 29, 355, 39}));
  EXPECT_EQ(circles[4].pen.clip, (KRVRect{325, 39, 351, 42})) << "redo: open on the right";
  EXPECT_EQ(circles[0].pen.frame, gColorBarGrey);
  EXPECT_EQ(circles[3].pen.frame, gColorBarLight) << "the hovered redo half";
  EXPECT_EQ(circles[0].style, kKRVDrawStroked);
  EXPECT_EQ(log.pen.clip, (KRVRect{300, 20, 380, 60})) << "the caller's clip comes back";
  const auto& heads = log.polygons;
  // Hover plates may put polygons before them, so the heads are taken from the end.
  ASSERT_GE(heads.size(), 2u);
  EXPECT_EQ(heads[heads.size() - 2].points, (std::vector<KRVPoint>{{322, 39}, {322, 35}, {326, 39}, {322, 39}}));
  // Redo's head is undo's mirrored about the control's centre, x = 340: 322 becomes 358 and 326
  // becomes 354.
  EXPECT_EQ(heads.back().points, (std::vector<KRVPoint>{{358, 39}, {358, 35}, {354, 39}, {358, 39}}));
  // The heads are drawn under the caller's clip again, since the circles' bands would cut them.
  EXPECT_EQ(heads.back().pen.clip, (KRVRect{300, 20, 380, 60}));
}

TEST(BarButtons, ADoubleClickOnAnArrowReachesTheBarTwice) {
  BarBench bench;
  bench.add(new PresetBarNudgeControl({62, -1, 122, 27}, kTagPresetNudge));
  // The bar begins at the frame's corner, so (100, 13) is also the point in the control, inside
  // the right half. The second press of a double click counts as a full press, which lets quick
  // clicks step through presets without losing one.
  bench.editor.doubleClick(100, 13);
  ASSERT_EQ(bench.editor.changes.size(), 2u);
  for (const auto& change : bench.editor.changes) {
    EXPECT_EQ(change.index, kTagPresetNudge);
    EXPECT_EQ(change.value, 1.0) << "next, twice";
  }
}
