/*
 * Checks that a control and the toolkit view behind it act as one: pointer and wheel input given
 * to the view arrives at the control, and tag, value and drawing stay in step between the two. A
 * test makes an EditorProbe, adds a ProbeControl to its container and gets the view through
 * controlView, then calls the view directly or sends platform events through the frame. The probe
 * control records what it receives, and its painter lets a test draw or look around from inside a
 * draw. The container owns what is added to it, so the tests never delete a control themselves.
 */
#include <gtest/gtest.h>

#include "CKRVBaseControlWrapper.h"
#include "CKRVBitmapWrapper.h"
#include "GuiProbes.h"

namespace {

using Halcyra::CKRVBaseControlWrapper;

// The cast gives null when the engine view is absent or of another class. The tests here add the
// control to a container first and then use the result unchecked.
CKRVBaseControlWrapper* controlView(KRVBaseControl* control) {
  return dynamic_cast<CKRVBaseControlWrapper*>(control->getEngineView());
}

// Of the toolkit's button bits only those in 0x07fe reach the control, and the mask is the same
// for press, move, release and wheel. 0x0803 is 0x0800 + 0x0002 + 0x0001, so 0x0002 is left;
// 0x0442 lies wholly inside the mask and passes unchanged.
TEST(ControlView, ButtonStateIsMaskedBeforeTheControl) {
  EditorProbe editor;
  auto* knob = new ProbeControl({10, 10, 50, 50}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  CKRVBaseControlWrapper* view = controlView(knob);

  struct Case {
    uint32_t toolkit, control;
  };
  // The order of the cases matters a little: before 0x0001 the probe still holds 0x07fe, so an
  // event that was dropped instead of masked to 0 would fail the check.
  for (const Case& c : {Case{0x0803, 0x0002}, Case{0xffffffff, 0x07fe}, Case{0x0001, 0}, Case{0x0442, 0x0442}}) {
    view->onMouseDown({20, 20}, c.toolkit);
    EXPECT_EQ(knob->lastButtons, c.control) << "down " << c.toolkit;
    view->onMouseMoved({20, 20}, c.toolkit);
    EXPECT_EQ(knob->lastButtons, c.control) << "moved " << c.toolkit;
    view->onMouseUp({20, 20}, c.toolkit);
    EXPECT_EQ(knob->lastButtons, c.control) << "up " << c.toolkit;
    view->onWheel({20, 20}, krvtk::WheelAxis::kVertical, 1.0f, c.toolkit);
    EXPECT_EQ(knob->lastButtons, c.control) << "wheel " << c.toolkit;
  }
}

// The control's answers are narrowed on the way out: 1 becomes kMouseHandled, while 0, 2, 3 and 4
// all become kMouseNotHandled. A caller that sees only the toolkit result therefore cannot tell a
// plain refusal from the answers 3 and 4.
TEST(ControlView, OnlyTheAnswerOneCountsAsHandled) {
  EditorProbe editor;
  auto* knob = new ProbeControl({10, 10, 50, 50}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  CKRVBaseControlWrapper* view = controlView(knob);

  struct Case {
    KRVMouseResult control;
    krvtk::MouseResult toolkit;
  };
  for (const Case& c :
       {Case{1, krvtk::kMouseHandled}, Case{2, krvtk::kMouseNotHandled}, Case{3, krvtk::kMouseNotHandled},
        Case{4, krvtk::kMouseNotHandled}, Case{0, krvtk::kMouseNotHandled}}) {
    knob->answer = c.control;
    EXPECT_EQ(view->onMouseDown({20, 20}, kKRVButtonLeft), c.toolkit) << c.control;
    EXPECT_EQ(view->onMouseUp({20, 20}, kKRVButtonLeft), c.toolkit) << c.control;
  }
}

// Answers 3 and 4 count as not handled in the toolkit result, yet the press must not fall through
// to a control underneath. The test goes through the frame, since choosing which view gets a press
// happens there and not in a direct call to the view.
TEST(ControlView, ClickNotCapturedStopsAtTheTopControl) {
  for (KRVMouseResult answer : {3, 4}) {
    EditorProbe editor;
    auto* below = new ProbeControl({10, 10, 50, 50}, 1, kKRVViewKindAnimKnob);
    // Both controls cover the same rectangle; the one added last lies on top and is asked first.
    auto* above = new ProbeControl({10, 10, 50, 50}, 2, kKRVViewKindAnimKnob);
    above->answer = answer;
    editor.container->addControl(below);
    editor.container->addControl(above);

    editor.frame->platformMouseDown({20, 20}, kKRVButtonLeft);
    editor.frame->platformMouseUp({20, 20}, 0);
    EXPECT_EQ(above->presses, 1) << answer;
    EXPECT_EQ(below->presses, 0) << answer;
  }
}

// The host is told of a press even when the control answers that it did not handle it, and it is
// told after the control has had the press. A control that is not host automatable still gets its
// press, but the host hears nothing.
TEST(ControlView, HostHearsOfEveryPressOfAnAutomatableControl) {
  EditorProbe editor;
  auto* knob = new ProbeControl({10, 10, 50, 50}, 3, kKRVViewKindAnimKnob);
  knob->log = &editor.log;
  knob->answer = kKRVMouseNotHandled;
  editor.container->addControl(knob);

  // The entry carries the tag 3 and the masked buttons: 0x0803 reaches the host as 2, just as it
  // reaches the control.
  controlView(knob)->onMouseDown({20, 20}, 0x0803);
  EXPECT_EQ(editor.log, (EventLog{"down", "hostMouseDown 3 2"}));

  editor.log.clear();
  knob->setHostAutomatable(false);
  controlView(knob)->onMouseDown({20, 20}, kKRVButtonLeft);
  EXPECT_EQ(editor.log, (EventLog{"down"}));
}

// The wheel axis makes no difference to the control: a horizontal turn arrives with its signed
// distance, here -2, and its buttons.
TEST(ControlView, HorizontalWheelReachesTheControl) {
  EditorProbe editor;
  auto* knob = new ProbeControl({10, 10, 50, 50}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  EXPECT_TRUE(controlView(knob)->onWheel({20, 20}, krvtk::WheelAxis::kHorizontal, -2.0f, kKRVButtonShift));
  EXPECT_FLOAT_EQ(knob->lastDistance, -2.0f);
  EXPECT_EQ(knob->lastButtons, kKRVButtonShift);
}

// Tag and value are kept by both halves of the pair, so a change made on either side has to show
// on the view. A negative tag is refused and the old one stays; values are limited to the range 0
// to 1, so 1.7 reads back as 1 and -3 as 0.
TEST(ControlView, TagAndValueGoToTheToolkitControl) {
  EditorProbe editor;
  auto* knob = new ProbeControl({10, 10, 50, 50}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  CKRVBaseControlWrapper* view = controlView(knob);

  view->setTag(-5);
  EXPECT_EQ(view->getTag(), 3);
  view->setTag(7);
  EXPECT_EQ(view->getTag(), 7);

  knob->setValue(1.7);
  EXPECT_FLOAT_EQ(view->getValue(), 1.0f);
  view->setValue(-3.0);
  EXPECT_FLOAT_EQ(view->getValue(), 0.0f);

  knob->setValue(0.25);
  view->krvtk::Control::setValue(0.9f);  // the toolkit's copy drifts; publishing takes the control's
  // The listener must get 0.25 from the control and not the 0.9 left in the toolkit's copy, under
  // the tag 7 set above.
  knob->valueChanged();
  EXPECT_EQ(editor.listener.changes, 1);
  EXPECT_FLOAT_EQ(editor.listener.lastValue, 0.25f);
  EXPECT_EQ(editor.listener.lastTag, 7);
}

// The view owns the control: taking down the editor destroys the views in it, and each takes its
// control along. The count is compared with its value at the start, so controls alive elsewhere do
// not disturb the test.
TEST(ControlView, DestroyingTheViewDeletesTheControl) {
  const int before = ProbeControl::alive;
  {
    EditorProbe editor;
    editor.container->addControl(new ProbeControl({10, 10, 50, 50}, 3, kKRVViewKindAnimKnob));
    EXPECT_EQ(ProbeControl::alive, before + 1);
  }
  EXPECT_EQ(ProbeControl::alive, before);
}

TEST(ControlView, DrawsAFilmStripFrameThroughTheBitmap) {
  Halcyra::CKRVBitmapWrapper strip(101);  // three 8 x 8 frames stacked: red, green, blue; outlives the control
  EditorProbe editor;
  auto* knob = new ProbeControl({10, 10, 14, 14}, 3, kKRVViewKindAnimKnob, &strip);
  // Stored pixels are drawn at half size, so a frame of 8 x 8 covers 4 x 4 units and the offset
  // {0, 4} starts at the second frame, the green one.
  knob->painter = [&](KRVDrawContext* context) { context->drawBitmap(&strip, {10, 10, 14, 14}, {0, 4}, 1.0f); };
  editor.container->addControl(knob);

  EXPECT_TRUE(sameColor(editor.frame.pixel(12, 12), (krvtk::Color{20, 200, 40, 255})));
  // Row 15 is just below the control, which ends at 14. Without a limit on the draw the blue frame
  // would follow there, because its offset 8 lands at 10 + 8 - 4 = 14.
  EXPECT_FALSE(sameColor(editor.frame.pixel(12, 15), (krvtk::Color{30, 40, 210, 255})));
}

// A panel away from the frame's corner: the control draws, clips and hears
// clicks in the panel's coordinates.
TEST(ControlView, WorksInTheCoordinatesOfItsContainer) {
  Halcyra::CKRVBitmapWrapper strip(101);
  EditorProbe editor;
  auto* panel = new Halcyra::CKRVViewContainerWrapper(&editor.engine, {40, 20, 140, 90}, &editor.listener);
  ASSERT_TRUE(editor.container->addSubContainer(panel));
  // The knob's rectangle is relative to the panel at (40, 20), so on the frame it starts at (50,
  // 30) and its pixel (12, 12) is found at (52, 32).
  auto* knob = new ProbeControl({10, 10, 30, 30}, 3, kKRVViewKindAnimKnob);
  KRVRect clip{};
  knob->painter = [&](KRVDrawContext* context) {
    context->getClipRect(clip);
    context->drawBitmap(&strip, {10, 10, 14, 14}, {0, 4}, 1.0f);
  };
  panel->addControl(knob);

  EXPECT_TRUE(sameColor(editor.frame.pixel(52, 32), (krvtk::Color{20, 200, 40, 255})));
  EXPECT_FALSE(sameColor(editor.frame.pixel(12, 12), (krvtk::Color{20, 200, 40, 255})));
  // The clip the painter saw is the control's own rectangle in panel coordinates, not the frame's
  // {50, 30, 70, 50}.
  EXPECT_DOUBLE_EQ(clip.left, 10);
  EXPECT_DOUBLE_EQ(clip.top, 10);
  EXPECT_DOUBLE_EQ(clip.right, 30);
  EXPECT_DOUBLE_EQ(clip.bottom, 30);

  editor.frame->platformMouseDown({55, 35}, kKRVButtonLeft);
  editor.frame->platformMouseUp({55, 35}, 0);
  EXPECT_EQ(knob->presses, 1);
  // The frame position (55, 35) less the panel's corner (40, 20) is (15, 15). It is relative to
  // the panel and not to the knob, for which it would be (5, 5).
  EXPECT_DOUBLE_EQ(knob->lastWhere.x, 15);
  EXPECT_DOUBLE_EQ(knob->lastWhere.y, 15);
  // The painter holds references to locals declared after the editor, which go before it; clearing
  // it keeps a late draw from using them.
  knob->painter = nullptr;
}

// Each draw switches the target to anti-aliasing before the control paints, whatever mode the
// surface came with. Afterwards the view lets go of the target and is no longer dirty.
TEST(ControlView, EveryDrawStartsWithSmoothedEdges) {
  EditorProbe editor;
  auto* knob = new ProbeControl({0, 0, 20, 20}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  CKRVBaseControlWrapper* view = controlView(knob);
  // Starts at -1 so that a painter that never ran cannot pass for one that saw a valid mode.
  int32_t startMode = -1;
  knob->painter = [&](KRVDrawContext*) { startMode = view->getDrawTarget()->getDrawMode(); };
  Surface hardEdged(20, 20);
  hardEdged->setDrawMode(0);
  view->draw(*hardEdged);
  EXPECT_EQ(startMode, krvtk::kAntiAliasing);
  EXPECT_EQ(view->getDrawTarget(), nullptr);
  EXPECT_FALSE(view->isDirty());
  knob->painter = nullptr;
}

// The pen belongs to the view and not to a draw, so a position set between draws is where the next
// draw's lineTo starts.
TEST(ControlView, PenKeepsItsPlaceBetweenDraws) {
  EditorProbe editor;
  auto* knob = new ProbeControl({0, 0, 100, 100}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  CKRVBaseControlWrapper* view = controlView(knob);
  EXPECT_DOUBLE_EQ(view->getPen().x, 0.0);

  view->lineTo({10, 10});  // outside a draw: no target, only the pen moves
  EXPECT_DOUBLE_EQ(view->getPen().x, 10.0);
  EXPECT_DOUBLE_EQ(view->getPen().y, 10.0);

  knob->painter = [](KRVDrawContext* context) {
    context->setDrawMode(0);
    context->setFrameColor({255, 0, 0, 255});
    context->setLineWidth(2);
    context->lineTo({30, 10});
  };
  // The line runs from the kept (10, 10) to (30, 10) and so covers (20, 10). From a pen reset to
  // (0, 0) it would pass x = 20 near y = 6.7 and miss this pixel.
  const krvtk::Color onLine = editor.frame.pixel(20, 10);
  EXPECT_GT(onLine.red, 200);
  EXPECT_EQ(onLine.green, 0);
}

// The setter may be called on a control, but it must leave the screen alone: the pixel in the
// middle of the knob is the same before and after.
TEST(ControlView, BackgroundColourChangesNothingOnScreen) {
  EditorProbe editor;
  auto* knob = new ProbeControl({0, 0, 40, 40}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  const krvtk::Color before = editor.frame.pixel(20, 20);
  knob->setBackgroundColor({255, 255, 0, 255});
  EXPECT_TRUE(sameColor(editor.frame.pixel(20, 20), before));
}

}  // namespace
