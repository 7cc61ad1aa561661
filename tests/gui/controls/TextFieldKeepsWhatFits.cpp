// The text field control: its first look, the 255-byte text cut at a
// character boundary, nested updates, font references and scaling.
#include <gtest/gtest.h>

#include <string>

#include "CKRVTextEditWrapper.h"
#include "ControlProbes.h"
#include "GuiProbes.h"
#include "KRVGuiDefaults.h"
#include "KRVTextEdit.h"

namespace {

const KRVRect kRect{0, 0, 90, 20};

}  // namespace

TEST(TextField, StartsCentredWhiteInArial12OnATransparentBackground) {
  KRVTextEdit field(kRect, 3);
  EXPECT_EQ(field.getViewKind(), kKRVViewKindTextEdit);
  EXPECT_STREQ(field.getText(), "");
  EXPECT_EQ(field.getTextAlign(), 1u);
  const KRVColor white = field.getTextColor();
  EXPECT_EQ((std::vector<int>{white.red, white.green, white.blue, white.alpha}),
            (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(field.getBackgroundColor().alpha, 0);
  // The pointer itself is compared: a new field shares the global font and makes no copy.
  ASSERT_EQ(field.getFont(), gFontArial12);
  EXPECT_STREQ(field.getFont()->getName(), "Arial");
  EXPECT_DOUBLE_EQ(field.getFont()->getSize(), 12.0);
  EXPECT_EQ(field.getOptionalColor(1), nullptr);
  EXPECT_LT(field.getOptionalMetric(), 0.0f);
}

// The limit counts bytes and not characters. With 254 letters and a two-byte character the text
// has 256 bytes; a plain cut at 255 would leave half a character, so 254 are kept. A hundred
// three-byte characters are 300 bytes, of which 85 whole ones, 255 bytes, remain.
TEST(TextField, KeepsAtMost255BytesCutAtACharacterAndShowsTheSameText) {
  const std::string e = "\xc3\xa9";         // é, two bytes
  const std::string euro = "\xe2\x82\xac";  // €, three bytes
  const struct {
    const char* what;
    std::string text;
    size_t kept;
  } cases[] = {
      {"short", "0.13 dB", 7},
      {"exactly 255", std::string(255, 'a'), 255},
      {"300 ASCII", std::string(300, 'a'), 255},
      {"two-byte character ends at 255", std::string(253, 'a') + e + "b", 255},
      {"two-byte character across the cut", std::string(254, 'a') + e, 254},
      {"three-byte character across the cut", std::string(253, 'a') + euro, 253},
      {"only multibyte",
       [&] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += euro;
         return s;
       }(),
       255},
      {"empty", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KRVTextEdit field(kRect, 3);
    RecordingView view(&field);
    field.setText(c.text.c_str());
    EXPECT_EQ(std::string(field.getText()), c.text.substr(0, c.kept));
    // One call makes one update, and the view gets the cut text, so the field and the screen can't
    // differ.
    ASSERT_EQ(view.texts.size(), 1u);
    EXPECT_EQ(view.texts[0], field.getText());
  }
  KRVTextEdit field(kRect, 3);
  // The field is filled first, so that the null has a text to clear.
  field.setText("x");
  field.setText(nullptr);
  EXPECT_STREQ(field.getText(), "") << "null is the empty text";
}

TEST(TextField, ASetTextNestedInTheViewsUpdateIsIgnored) {
  KRVTextEdit field(kRect, 3);
  RecordingView view(&field);
  // The view calls back into the field while the field is still updating it. Without a guard the
  // echo would replace the typed text and call the view again without end.
  view.onSetText = [&] { field.setText("echo"); };
  field.setText("typed");
  EXPECT_STREQ(field.getText(), "typed");
  EXPECT_EQ(view.texts, std::vector<std::string>{"typed"});
}

TEST(TextField, SetFontIgnoresNullAndTheSameFontAndTakesTheNewOneFirst) {
  int alive = 0;
  auto* font = new CountedFont("Arial", 14, &alive);
  KRVTextEdit field(kRect, 3);
  RecordingView view(&field);
  field.setFont(font);
  // The font was created with one reference and the field took a second, so giving up the first
  // leaves the font's life to the field alone.
  font->forget();  // the field holds the only reference now
  EXPECT_EQ(field.getFont(), font);
  EXPECT_EQ(view.font, font);
  field.setFont(nullptr);
  // Were the old font released before the new one is taken, this call would delete the font it is
  // about to keep.
  field.setFont(font);
  EXPECT_EQ(field.getFont(), font);
  EXPECT_EQ(alive, 1) << "the same font again does not lose its last reference";
  field.setFont(gFontArial12);
  EXPECT_EQ(alive, 0);
}

// The first scale notes the size of 12, and later factors apply to that and not to the current
// size: 12 * 1.5 = 18, where scaling the 24 would give 36. The rectangle follows the same rule
// with its left edge fixed: 10 + 90 * 1.5 = 145.
TEST(TextField, ScaleSizesTheFontFromTheSizeOfTheFirstScale) {
  KRVTextEdit field({10, 10, 100, 30}, 3);
  RecordingView view(&field);
  field.scale(2.0);
  EXPECT_DOUBLE_EQ(field.getFont()->getSize(), 24.0);
  EXPECT_STREQ(field.getFont()->getName(), "Arial");
  field.scale(1.5);
  EXPECT_DOUBLE_EQ(field.getFont()->getSize(), 18.0);
  EXPECT_EQ(view.font, field.getFont());
  EXPECT_DOUBLE_EQ(field.getRect().right, 145.0);
  EXPECT_EQ(gFontArial12->getSize(), 12.0) << "the shared font is left alone";
}

// Before it is added the field has no engine view, so text, style and colour wait in the field and
// are passed on when addControl() builds the view. From then on each setter reaches the view at
// once.
TEST(TextField, SetBeforeTheViewExistsIsShownOnceItIsBuilt) {
  EditorProbe editor;
  auto* field = new KRVTextEdit(kRect, 3);
  field->setText("-3.50");
  field->setTextStyle(0x100);
  field->setTextColor({10, 20, 30, 255});
  ASSERT_TRUE(editor.container->addControl(field));
  auto* view = dynamic_cast<Halcyra::CKRVTextEditWrapper*>(field->getEngineView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getText(), "-3.50");
  EXPECT_EQ(view->getStyle(), 0x100);
  EXPECT_EQ(view->getFontColor().blue, 30);
  field->setTag(9);
  EXPECT_EQ(view->getTag(), 9);
  field->setText("0.00");
  EXPECT_EQ(view->getText(), "0.00");
}
