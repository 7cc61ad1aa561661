/*
 * Drives a text field inside a headless frame with synthetic clicks and keys, and checks its text,
 * caret, focus and what it reports to a listener. A left click starts typing with the shown text
 * selected, keys reach the field through the frame's focus, and Return, Escape, a click elsewhere,
 * loss of focus or removal ends it. The end is what the listener hears about, whether or not the
 * text changed. Caret positions are byte offsets into UTF-8 text, so they must stay on character
 * boundaries.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

class TextEditing : public HeadlessFrameTest {
 protected:
  void SetUp() override {
    HeadlessFrameTest::SetUp();
    field = new TextEdit({10, 10, 110, 30}, &listener, 7, "12.5");
    frame->addView(field);
  }
  // A failed ASSERT leaves just this helper, and the calling test runs on. The click point lies
  // inside the field, which spans x 10 to 110 and y 10 to 30.
  void startTyping() {
    click({20, 20});
    ASSERT_TRUE(field->isTyping());
  }
  RecordingListener listener;
  TextEdit* field = nullptr;
};

TEST_F(TextEditing, KeysEditAtTheCaret) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> keys;
    const char* text;
    size_t caret;
  };
  const KeyEvent bs{0, VirtualKey::kBackspace, 0}, del{0, VirtualKey::kDelete, 0}, left{0, VirtualKey::kLeft, 0},
      right{0, VirtualKey::kRight, 0}, home{0, VirtualKey::kHome, 0}, end{0, VirtualKey::kEnd, 0};
  const KeyEvent x{'x', VirtualKey::kNone, 0};
  // Carets count bytes, not characters. In multiByteCharacter the two-byte character takes the
  // caret from 4 to 6, Left brings it back to 4 in one step, and Backspace removes the "5", which
  // leaves the caret at 3. Cases that begin with End or Home drop the initial selection first, so
  // their later keys edit single characters.
  const std::vector<Case> cases{
      {"typeAppends", {end, x}, "12.5x", 5},
      {"backspaceAtEnd", {end, bs}, "12.", 3},
      {"deleteAtEndDoesNothing", {end, del}, "12.5", 4},
      {"homeThenDelete", {home, del}, "2.5", 0},
      {"homeThenBackspaceDoesNothing", {home, bs}, "12.5", 0},
      {"leftThenType", {end, left, x}, "12.x5", 4},
      {"leftRightEnd", {end, left, left, right, x, end, x}, "12.x5x", 6},
      {"controlKeysIgnored", {KeyEvent{'a', VirtualKey::kNone, Buttons::kControl}}, "12.5", 4},
      {"multiByteCharacter", {end, KeyEvent{0xE9, VirtualKey::kNone, 0}, left, bs}, "12.\xC3\xA9", 3},
      // The whole text is selected when typing starts.
      {"typeReplacesTheSelection", {x}, "x", 1},
      {"backspaceTakesTheSelection", {bs}, "", 0},
      {"deleteTakesTheSelection", {del, x}, "x", 1},
      {"leftGoesToTheSelectionsStart", {left, x}, "x12.5", 1},
      {"rightGoesToTheSelectionsEnd", {right, bs}, "12.", 3},
      {"multiByteCharacterReplacesTheSelection", {KeyEvent{0xE9, VirtualKey::kNone, 0}}, "\xC3\xA9", 2},
  };
  for (const Case& c : cases) {
    // Set before typing starts, because the previous case left its own edited text in the field.
    field->setText("12.5");
    startTyping();
    for (const KeyEvent& k : c.keys) frame->platformKeyDown(k);
    EXPECT_EQ(field->getText(), c.text) << c.name;
    EXPECT_EQ(field->getCaret(), c.caret) << c.name;
    // Ends the session, so that the next case's click selects the whole text again. In a field
    // that is still typing, the click would just place the caret.
    key(VirtualKey::kReturn);
  }
}

// A caret that falls inside a character of the new text moves back to that character's start.
// After "abc" the caret is 3, and in the first new text bytes 2 and 3 are one character, so it
// moves to 2 and the typed x leaves it at 3.
TEST_F(TextEditing, SetTextWhileTypingKeepsTheCaretOnACharacterBoundary) {
  const KeyEvent x{'x', VirtualKey::kNone, 0};
  const struct {
    const char* what;
    const char* typed;     // typed over the selection, the caret after it
    const char* newText;   // then set from outside
    const char* afterAnX;  // and one more key
    size_t caret;
  } cases[] = {
      {"inside a two-byte character", "abc", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\xA4x\xC3\xB6\xC3\xBC", 3},
      {"inside a three-byte character", "ab", "a\xE2\x82\xAC", "ax\xE2\x82\xAC", 2},
      {"inside a four-byte character", "abc", "\xF0\x9F\x8E\xB5", "x\xF0\x9F\x8E\xB5", 1},
      {"on a boundary it stays", "ab", "\xC3\xA4z", "\xC3\xA4xz", 3},
      {"past the end it goes to the end", "abcdef", "\xC3\xA4", "\xC3\xA4x", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    startTyping();
    type(c.typed);
    field->setText(c.newText);
    // The extra key makes the caret visible in the text: x lands where setText left the caret.
    frame->platformKeyDown(x);
    EXPECT_EQ(field->getText(), c.afterAnX);
    EXPECT_EQ(field->getCaret(), c.caret);
    key(VirtualKey::kReturn);
    field->setText("12.5");
  }
}

TEST_F(TextEditing, EnterEndsAndReportsTheNewText) {
  startTyping();
  // End drops the selection, so Backspace takes just the "5" and the "7" makes "12.7". Without it,
  // Backspace would empty the field.
  key(VirtualKey::kEnd);
  key(VirtualKey::kBackspace);
  type("7");
  key(VirtualKey::kReturn);
  EXPECT_FALSE(field->isTyping());
  EXPECT_EQ(frame->getFocusView(), nullptr);
  // Comparing the whole list also proves that the edit was reported once and not on each key.
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"12.7"}));
}

TEST_F(TextEditing, TypingStartsWithTheShownTextSelectedAndTheFirstKeyReplacesIt) {
  startTyping();
  EXPECT_TRUE(field->isTextSelected());
  EXPECT_EQ(field->getCaret(), 4u);
  type("7");
  EXPECT_FALSE(field->isTextSelected());
  type(".25");
  key(VirtualKey::kReturn);
  EXPECT_FALSE(field->isTextSelected());
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"7.25"}));

  // Typing has ended here, so the empty text is what the next click would select.
  field->setText("");
  startTyping();
  EXPECT_FALSE(field->isTextSelected()) << "nothing to select";
}

TEST_F(TextEditing, AClickInTheFieldWhileTypingPlacesTheCaretAtTheNearestCharacter) {
  // The text is centred in the field from x 10 to 110.
  const struct {
    double x;
    const char* text;
  } cases[] = {{11, "x12.5"}, {40, "x12.5"}, {60, "12x.5"}, {80, "12.5x"}, {109, "12.5x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    field->setText("12.5");
    startTyping();
    // Called on the field directly, because the return value is part of the check: a press in a
    // field that is already typing moves the caret and does not start a new session.
    EXPECT_EQ(field->onMouseDown({c.x, 20}, Buttons::kLeft), kMouseNotHandled) << "starts nothing";
    EXPECT_FALSE(field->isTextSelected());
    EXPECT_TRUE(field->isTyping());
    type("x");
    EXPECT_EQ(field->getText(), c.text);
    key(VirtualKey::kReturn);
  }
}

// Escape ends typing just as Return does, but the text is put back before the report, so the
// listener gets "12.5" and never sees "99".
TEST_F(TextEditing, EscapeRestoresTheOldTextAndStillReportsTheEnd) {
  startTyping();
  type("99");
  key(VirtualKey::kEscape);
  EXPECT_FALSE(field->isTyping());
  EXPECT_EQ(field->getText(), "12.5");
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"12.5"}));
}

TEST_F(TextEditing, UnchangedTextAndClickElsewhereAreReported) {
  startTyping();
  click({180, 80});
  EXPECT_FALSE(field->isTyping());
  EXPECT_EQ(listener.changes, 1);
  startTyping();
  // Taking the focus away without a mouse press must end typing too. The count goes from 1 to 2
  // because the listener is shared by both sessions.
  frame->setFocusView(nullptr);
  EXPECT_EQ(listener.changes, 2);
}

TEST_F(TextEditing, RemovingTheFieldWhileTypingEndsIt) {
  startTyping();
  // The extra reference keeps the field alive after the frame lets go of it, so it can still be
  // asked for its state. The forget() at the end gives that reference back.
  field->remember();
  frame->removeView(field);
  EXPECT_FALSE(field->isTyping());
  EXPECT_EQ(listener.changes, 1);
  EXPECT_EQ(frame->getFocusView(), nullptr);
  field->forget();
}

TEST_F(TextEditing, TextIsLimitedTo255BytesWithoutSplittingACharacter) {
  field->setText(std::string(300, 'a'));
  EXPECT_EQ(field->getText().size(), 255u);
  // 127 two-byte characters and one more would need bytes 254 and 255.
  std::string accents;
  for (int i = 0; i < 128; ++i) accents += "\xC3\xA9";
  field->setText(accents);
  EXPECT_EQ(field->getText().size(), 254u);
  startTyping();
  // Drops the selection made by the click. Otherwise "b" would replace all 254 bytes, where it
  // should fill the one byte that is left.
  key(VirtualKey::kEnd);
  type("b");
  EXPECT_EQ(field->getText().size(), 255u);
  type("c");
  EXPECT_EQ(field->getText().size(), 255u) << "a full field takes no more";
}

TEST_F(TextEditing, DoubleClickStyleNeedsADoubleClick) {
  field->setStyle(TextEdit::kDoubleClickStyle);
  // A plain press must not start typing in this style. The next press carries the double-click
  // flag and does.
  frame->platformMouseDown({20, 20}, Buttons::kLeft);
  EXPECT_FALSE(field->isTyping());
  EXPECT_EQ(field->onMouseDown({20, 20}, Buttons::kLeft | Buttons::kDoubleClick), kMouseHandledNoMoreEvents);
  EXPECT_TRUE(field->isTyping());
  EXPECT_EQ(field->onMouseDown({20, 20}, Buttons::kLeft | Buttons::kDoubleClick), kMouseNotHandled)
      << "a field that has the focus does not start again";
}

TEST_F(TextEditing, RightClickDoesNotStartTyping) {
  click({20, 20}, Buttons::kRight);
  EXPECT_FALSE(field->isTyping());
}

// No click comes first, so no field has the focus, and the keys neither change the text nor cause
// a report.
TEST_F(TextEditing, KeysWithoutFocusAreIgnored) {
  type("5");
  EXPECT_EQ(field->getText(), "12.5");
  EXPECT_EQ(listener.changes, 0);
}
