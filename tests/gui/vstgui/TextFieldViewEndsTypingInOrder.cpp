/*
 * Checks the order of events when typing in a text field ends, which clicks start typing, and when
 * text views are redrawn. FieldProbe shows a text control whose log points at the editor's log, so
 * the control's calls and the listener's land in one sequence. Tests clear that log after the
 * setup and then compare it whole or look at its first entry.
 */
#include <gtest/gtest.h>

#include "CKRVTextEditWrapper.h"
#include "CKRVTextLabelWrapper.h"
#include "GuiProbes.h"

namespace {

using Halcyra::CKRVTextEditWrapper;

struct FieldProbe : EditorProbe {
  FieldProbe() {
    field = new ProbeTextControl({10, 10, 80, 30}, 4, kKRVViewKindTextEdit);
    // Set before addControl, because the view takes the control's text when it is built.
    field->text = "1.0";
    field->log = &log;
    container->addControl(field);
    view = dynamic_cast<CKRVTextEditWrapper*>(field->getEngineView());
  }
  ProbeTextControl* field;
  CKRVTextEditWrapper* view;
};

TEST(TextFieldView, EndOfTypingRunsTextListenerEndEditRedraw) {
  FieldProbe probe;
  probe.view->beginTextInput();
  ASSERT_EQ(probe.frame->getFocusView(), probe.view);
  ASSERT_TRUE(probe.view->isTyping());
  probe.log.clear();

  // After the shown text, which typing starts with selected.
  probe.frame->platformKeyDown({0, krvtk::VirtualKey::kEnd, 0});
  // Typed behind "1.0", the 5 gives "1.05"; typed over the selection it would have replaced the
  // text.
  probe.frame->platformKeyDown({'5', krvtk::VirtualKey::kNone, 0});
  probe.frame->platformKeyDown({0, krvtk::VirtualKey::kReturn, 0});

  // The control has the new text before the listener is called, so a listener that reads the
  // control sees the finished value.
  EXPECT_EQ(probe.log, (EventLog{"setText 1.05", "listener", "endEdit", "invalidate"}));
  EXPECT_EQ(probe.listener.lastTag, 4);
  EXPECT_FALSE(probe.view->isEditing()) << "the toolkit edit begun for typing is closed";
}

TEST(TextFieldView, TypingEndsAlsoWhenTheFocusGoesElsewhere) {
  FieldProbe probe;
  probe.view->beginTextInput();
  probe.log.clear();
  // No key was pressed, yet losing the focus sends the unchanged text through the same four steps.
  probe.frame->setFocusView(nullptr);
  EXPECT_EQ(probe.log, (EventLog{"setText 1.0", "listener", "endEdit", "invalidate"}));
}

TEST(TextFieldView, PublishingTheValueIsOnlyTheListener) {
  FieldProbe probe;
  probe.log.clear();
  probe.field->valueChanged();
  EXPECT_EQ(probe.log, (EventLog{"listener"}));
}

TEST(TextFieldView, ClickStartsTypingByTheFieldsStyle) {
  struct Case {
    int32_t style;
    uint32_t buttons;
    krvtk::MouseResult answer;
  };
  const int32_t doubleStyle = krvtk::TextEdit::kDoubleClickStyle;
  // With style 0 a left click is enough. With the double click style the same click is declined
  // until the double click bit comes with it. The right button does not start typing.
  const Case cases[] = {
      {0, kKRVButtonLeft, krvtk::kMouseHandledNoMoreEvents},
      {doubleStyle, kKRVButtonLeft, krvtk::kMouseNotHandled},
      {doubleStyle, kKRVButtonLeft | kKRVButtonDoubleClick, krvtk::kMouseHandledNoMoreEvents},
      {0, kKRVButtonRight, krvtk::kMouseNotHandled},
  };
  for (const Case& c : cases) {
    FieldProbe probe;
    probe.view->setTextStyle(c.style);
    probe.log.clear();
    EXPECT_EQ(probe.view->onMouseDown({20, 20}, c.buttons), c.answer) << c.style << " " << c.buttons;
    // The view has the focus exactly when it answered that it handled the click.
    EXPECT_EQ(probe.frame->getFocusView() == probe.view, c.answer == krvtk::kMouseHandledNoMoreEvents);
    ASSERT_FALSE(probe.log.empty());
    EXPECT_EQ(probe.log.front(), "invalidate") << "every click redraws the editor";
  }
}

TEST(TextFieldView, ClickOnTheFocusedFieldDoesNotRestartTyping) {
  FieldProbe probe;
  ASSERT_EQ(probe.view->onMouseDown({20, 20}, kKRVButtonLeft), krvtk::kMouseHandledNoMoreEvents);
  probe.log.clear();
  // The field already has the focus from the first click, so this one only redraws and is passed
  // on as not handled.
  EXPECT_EQ(probe.view->onMouseDown({20, 20}, kKRVButtonLeft), krvtk::kMouseNotHandled);
  EXPECT_EQ(probe.log, (EventLog{"invalidate"}));
  EXPECT_EQ(probe.frame->getFocusView(), probe.view);
}

TEST(TextFieldView, PaintsItsBackgroundPlate) {
  FieldProbe probe;
  probe.field->setBackgroundColor({0, 0, 200, 255});
  EXPECT_EQ(probe.frame.pixel(12, 12).blue, 200);
}

TEST(TextLabelView, SameTextStillMarksItDirty) {
  EditorProbe editor;
  auto* label = new ProbeTextControl({0, 0, 60, 20}, 4, kKRVViewKindTextLabel);
  label->text = "Ratio";
  editor.container->addControl(label);
  auto* view = dynamic_cast<Halcyra::CKRVTextLabelWrapper*>(label->getEngineView());
  // Draw once and clear the mark, so that a dirty view afterwards can only come from setText.
  editor.frame->updateNow();
  view->setDirty(false);
  view->setText("Ratio");
  EXPECT_TRUE(view->isDirty());
  EXPECT_EQ(view->getText(), "Ratio");
  view->setText("Attack");
  EXPECT_EQ(view->getText(), "Attack");
}

}  // namespace
