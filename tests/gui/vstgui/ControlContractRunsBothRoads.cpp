// Both roads of the control contract through the V1 wrapper and the test
// edition's editor: values pushed from the host reach each control and its
// view; gestures on the controls reach the editor and go out through the
// engine, with the edit around them, and a lost release still ends the edit.
#include <gtest/gtest.h>

#include <limits>

#include "EditorProbes.h"
#include "KRVAnimKnob.h"
#include "KRVKickButton.h"
#include "KRVTextEdit.h"
#include "KRVVerticalSwitch.h"
#include "KRVViewContainer.h"
#include "TkControl.h"
#include "TkTextEdit.h"

namespace {

using Editor = TestEditionEditor;

// Runs a real wrapper and editor without a window and checks both directions between host and
// controls. Host values enter through setParameterFromHost and must show in the control and in its
// toolkit view, with nothing sent back. Mouse and keyboard input enters through the wrapper or its
// frame, and the resulting values are collected in sent, each with the edit state at that moment.
// While a control is being edited host values are ignored, so the end of the edit has to be
// reached even when the release is lost.
krvtk::Control* viewOf(KRVBaseControl* control) { return dynamic_cast<krvtk::Control*>(control->getEngineView()); }

// A knob that tells, when it goes, whether it was still inside an edit.
class WatchedKnob : public KRVAnimKnob {
 public:
  WatchedKnob(const KRVRect& r, bool* editingAtEnd) : KRVAnimKnob(r, 0, nullptr, 3, 1), seen(editingAtEnd) {}
  // This body runs before the base destructors, while editing still holds its last state. The flag
  // pointed to must outlive the knob.
  ~WatchedKnob() override { *seen = editing; }
  bool* seen;
};

class ControlContract : public ::testing::Test {
 protected:
  // Each test gets its own opened wrapper. A failed open is fatal here, so the test body does not
  // run without an editor.
  void SetUp() override { ASSERT_TRUE(wrapper.openHeadless()); }
  Editor* editor() { return wrapper.editor(); }
  RecordingWrapper wrapper;
};

}  // namespace

TEST_F(ControlContract, AValuePushedFromTheHostReachesEachControlAndItsView) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values outside 0 to 1 are limited to the nearer end, and NaN shows as 0.
  const struct {
    double pushed;
    double shown;
  } values[] = {{0.75, 0.75}, {1.7, 1.0}, {-0.5, 0.0}, {nan, 0.0}, {0.25, 0.25}};
  for (int32_t tag : {Editor::kKnobTag, Editor::kButtonTag, Editor::kSwitchTag, Editor::kFieldTag, Editor::kCustomTag,
                      Editor::kKickTag}) {
    for (const auto& v : values) {
      SCOPED_TRACE(testing::Message() << "tag " << tag << " pushed " << v.pushed);
      wrapper.setParameterFromHost(tag, v.pushed);
      KRVBaseControl* control = editor()->control(tag);
      ASSERT_NE(control, nullptr);
      EXPECT_DOUBLE_EQ(control->getValue(), v.shown);
      // The field's view is a text edit, so it is compared by its text after the loop.
      if (tag != Editor::kFieldTag) {
        // The toolkit's view keeps a float, so the expected value is narrowed before the
        // comparison.
        EXPECT_FLOAT_EQ(viewOf(control)->getValue(), float(v.shown));
      }
    }
  }
  // 0.25 is the last value of the list, so it is what the field still shows.
  EXPECT_STREQ(editor()->field->getText(), "0.25") << "the editor sets the field's text with its value";
  EXPECT_EQ(dynamic_cast<krvtk::TextEdit*>(editor()->field->getEngineView())->getText(), "0.25");
  EXPECT_TRUE(wrapper.sent.empty()) << "nothing pushed from the host goes back";
}

TEST_F(ControlContract, GesturesPublishThroughTheEngineInsideTheirEdit) {
  const KRVPoint knob = centreOf(Editor::kKnobRect);
  const KRVPoint button = centreOf(Editor::kButtonRect);
  const KRVPoint top{centreOf(Editor::kSwitchRect).x, 21};
  const KRVPoint kick = centreOf(Editor::kKickRect);
  struct Gesture {
    const char* what;
    std::function<void(RecordingWrapper&)> run;
    std::vector<SentValue> sent;
  };
  // The knob's press publishes 0.1, and 30 pixels to the right add another 0.1. A wheel notch adds
  // 0.001, and the second press of a double click publishes 0.5. The plain button click and the
  // kick button publish outside an edit; the button's control click publishes 0.25 inside one.
  const Gesture gestures[] = {
      {"knob drag (the press is the first move)",
       [&](RecordingWrapper& w) {
         w.press(knob);
         w.move({knob.x + 30, knob.y});
         w.release({knob.x + 30, knob.y});
       },
       {{0, 0.1, true}, {0, 0.2, true}}},
      {"knob wheel notch", [&](RecordingWrapper& w) { w.wheel(knob, 1.0f); }, {{0, 0.101, true}}},
      {"knob double click restores",
       [&](RecordingWrapper& w) {
         w.press(knob);
         w.release(knob);
         w.press(knob);
         w.release(knob);
       },
       {{0, 0.1, true}, {0, 0.5, true}}},
      {"button click", [&](RecordingWrapper& w) { w.press(button), w.release(button); }, {{1, 1.0, false}}},
      {"button control click",
       [&](RecordingWrapper& w) { w.press(button, kKRVButtonLeft | kKRVButtonControl); },
       {{1, 0.25, true}}},
      {"switch press at the top",
       [&](RecordingWrapper& w) {
         w.press(top);
         w.release(top);
       },
       {{2, 0.0, true}}},
      {"switch wheel towards the user", [&](RecordingWrapper& w) { w.wheel(top, -1.0f); }, {{2, 0.5, true}}},
      {"kick press and release",
       [&](RecordingWrapper& w) {
         w.press(kick);
         w.release(kick);
       },
       {{Editor::kKickTag, 1.0, false}}},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.what);
    // A new wrapper for each gesture, in place of the fixture's, so that each starts from the
    // initial values and an empty record.
    RecordingWrapper w;
    ASSERT_TRUE(w.openHeadless());
    g.run(w);
    ASSERT_EQ(w.sent.size(), g.sent.size());
    for (size_t i = 0; i < g.sent.size(); ++i) {
      EXPECT_EQ(w.sent[i].index, g.sent[i].index) << i;
      EXPECT_NEAR(w.sent[i].value, g.sent[i].value, 1e-6) << i;  // through the toolkit's float
      EXPECT_EQ(w.sent[i].editing, g.sent[i].editing) << i;
    }
    // No gesture may leave a control in its edit, not even the control click, which has no release
    // here.
    for (int32_t tag : {0, 1, 2, Editor::kKickTag}) EXPECT_FALSE(w.editor()->control(tag)->isEditing()) << tag;
    // rfind from position 0 matches only at the start of an entry, so this counts the entries that
    // begin with "control ".
    EXPECT_EQ(std::count_if(w.editor()->log.begin(), w.editor()->log.end(),
                            [](const std::string& e) { return e.rfind("control ", 0) == 0; }),
              std::ptrdiff_t(g.sent.size()))
        << "every publication passed the editor's controlChanged";
  }
}

TEST_F(ControlContract, TypedTextReachesTheEditorWithTheFieldsTag) {
  const KRVPoint field = centreOf(Editor::kFieldRect);
  wrapper.press(field);
  wrapper.release(field);
  krvtk::Frame* frame = wrapper.getKRVFrame();
  // The backspaces clear the old text; anything left over would stand before the typed "0.9".
  for (int i = 0; i < 4; ++i) frame->platformKeyDown({0, krvtk::VirtualKey::kBackspace, 0});
  for (char c : std::string("0.9")) frame->platformKeyDown({uint32_t(c), krvtk::VirtualKey::kNone, 0});
  frame->platformKeyDown({0, krvtk::VirtualKey::kReturn, 0});
  EXPECT_STREQ(editor()->field->getText(), "0.9");
  // Eight keys give one sent value, so the single keystrokes do not publish.
  ASSERT_EQ(wrapper.sent.size(), 1u);
  EXPECT_EQ(wrapper.sent[0].index, Editor::kFieldTag);
}

TEST_F(ControlContract, ValuesPushedDuringADragAreIgnoredUntilItsRelease) {
  // The knob's 60 pixels to the right are twice the 30 that add 0.1, so 0.1 + 0.2 = 0.3. The
  // switch is dragged from its top, 0, to its other end, 1.
  const struct {
    const char* what;
    int32_t tag;
    KRVPoint press, drag;
    double dragged;
  } cases[] = {
      {"knob", Editor::kKnobTag, centreOf(Editor::kKnobRect), {centreOf(Editor::kKnobRect).x + 60, 40}, 0.3},
      {"switch", Editor::kSwitchTag, {125, 21}, {125, 100}, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KRVBaseControl* control = editor()->control(c.tag);
    wrapper.press(c.press);
    wrapper.move(c.drag);
    wrapper.setParameterFromHost(c.tag, 0.45);  // the host's echo, or automation
    EXPECT_NEAR(control->getValue(), c.dragged, 1e-12) << "the drag is not pulled back";
    // The same position again: had the pushed 0.45 changed what the drag counts from, this move
    // would give another value.
    wrapper.move(c.drag);
    EXPECT_NEAR(control->getValue(), c.dragged, 1e-12);
    wrapper.release(c.drag);
    // The value is pushed a second time, so the test does not depend on what became of the one
    // ignored during the drag.
    wrapper.setParameterFromHost(c.tag, 0.45);
    EXPECT_DOUBLE_EQ(control->getValue(), 0.45) << "applied once released";
  }
}

TEST_F(ControlContract, ALostReleaseStillEndsTheEdit) {
  const KRVPoint knob = centreOf(Editor::kKnobRect);
  wrapper.press(knob);
  wrapper.move({knob.x + 30, knob.y});
  ASSERT_TRUE(editor()->knob->isEditing());
  wrapper.getKRVFrame()->platformCaptureLost();  // the grab broken
  EXPECT_FALSE(editor()->knob->isEditing());
  // A host value is ignored during an edit, so its arrival confirms that the edit has ended.
  wrapper.setParameterFromHost(Editor::kKnobTag, 0.9);
  EXPECT_DOUBLE_EQ(editor()->knob->getValue(), 0.9);

  // Starts as true, so the check at the end passes only if the knob was destroyed and had left its
  // edit by then.
  bool editingAtEnd = true;
  const KRVRect spot{150, 80, 190, 120};
  // The test does not delete the knob; close() must destroy it, while the local flag it writes to
  // still exists.
  editor()->container->addControl(new WatchedKnob(spot, &editingAtEnd));
  const KRVPoint watched = centreOf(spot);
  wrapper.press(watched);
  wrapper.move({watched.x, watched.y - 20});
  wrapper.close();  // the window closed mid-drag
  EXPECT_FALSE(editingAtEnd);
}
