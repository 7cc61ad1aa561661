// Typed value entry on the panel: a double click on an edit knob (or a
// click in its read-out strip) puts its value field over the strip; Enter or
// a click elsewhere sends the typed value, Escape keeps the old one; the
// knob shows the new value under it afterwards. And the read-out's hover
// countdown.
#include "CEditKnob.h"
#include "KRVTextEdit.h"
#include "PanelFixture.h"
#include "TkFrame.h"

namespace {

class ValueEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wrapper.openHeadless());
    wrapper.pushValues(kKnownValues);
    wrapper.sent.clear();
  }
  QuillonHXEditor& panel() { return *wrapper.panel(); }
  KRVPoint knobCentre(int32_t parameter) { return centreOf(panel().editKnobOf(parameter)->getKnobRect()); }
  bool onPanel(KRVTextEdit* field) { return panel().getPanelContainer()->containsControl(field, false); }
  bool typingInto(KRVTextEdit* field) {
    auto* view = dynamic_cast<krvtk::View*>(field->getEngineView());
    return view && wrapper.getKRVFrame()->getFocusView() == view;
  }
  // Double-clicks the knob of a parameter; what its first click published
  // (the unchanged value, as every press on a knob does) is forgotten.
  void openField(int32_t parameter) {
    wrapper.doubleClick(knobCentre(parameter));
    wrapper.release(knobCentre(parameter));
    wrapper.sent.clear();
  }
  // Opens the field, types and ends with a key.
  void enter(int32_t parameter, const std::string& text, krvtk::VirtualKey end = krvtk::VirtualKey::kReturn) {
    openField(parameter);
    wrapper.retype(text);
    wrapper.key(end);
  }

  PanelWrapper wrapper;
};

TEST_F(ValueEntry, DoubleClickOpensTheFieldWithoutMovingTheKnob) {
  const KRVPoint centre = knobCentre(8);
  wrapper.doubleClick(centre);
  KRVTextEdit* field = panel().valueFieldOf(8);
  EXPECT_TRUE(onPanel(field));
  EXPECT_TRUE(typingInto(field));
  EXPECT_STREQ(field->getText(), "6.50");
  ASSERT_EQ(wrapper.sent.size(), 1u) << "the first click publishes the unchanged value";
  EXPECT_EQ(wrapper.sent[0].value, double(float(0.65)));
  // The rest of the double click's press drags nothing.
  wrapper.move({centre.x + 40, centre.y - 40}, kKRVButtonLeft);
  wrapper.release({centre.x + 40, centre.y - 40});
  EXPECT_EQ(wrapper.sent.size(), 1u);
  EXPECT_DOUBLE_EQ(panel().editKnobOf(8)->getValue(), 0.65);
  EXPECT_FALSE(panel().editKnobOf(8)->isEditing());
  EXPECT_FALSE(panel().editKnobOf(8)->isHighlighted());
  // The field lies over the knob's read-out, above every other control.
  const auto controls = controlsOf(panel().getPanelContainer());
  EXPECT_EQ(controls.back(), field);
}

TEST_F(ValueEntry, TheShownValueIsSelectedSoTheTypedNumberReplacesIt) {
  openField(8);
  wrapper.type("4.5");
  wrapper.key(krvtk::VirtualKey::kReturn);
  ASSERT_EQ(wrapper.sent.size(), 1u);
  EXPECT_EQ(wrapper.sent[0].index, 8);
  EXPECT_EQ(wrapper.sent[0].value, double(float(0.45)));
  EXPECT_STREQ(panel().valueFieldOf(8)->getText(), "4.50");
}

TEST_F(ValueEntry, TypedTextGoesOutPerParameterAndTheEchoShowsIt) {
  const struct {
    int32_t parameter;
    const char* text;
    double sent;
    const char* shown;
  } cases[] = {
      {8, "4.5", 0.45, "4.50"},
      {7, "1.4", 0.25, "1.3:1"},
      {7, "1.7", 0.5, "2:1"},
      {9, "6", 0.2, "6.00"},
      {13, "+6", 0.8, "0.00"},
      {13, "6", 1.0, "6.00"},
      {11, "-6.5", 175 / 300.0, "-6.50"},
      {7, "", 0.0, "1.1:1"},
      {8, "", 0.0, "0.00"},
      {9, "", 0.0, "0.00"},
      {11, "", 0.8, "0.00"},
      {13, "", 0.8, "0.00"},
      {8, "300000000", 1.0, "10.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parameter << " \"" << c.text << '"');
    wrapper.pushValues(kKnownValues);
    wrapper.sent.clear();
    enter(c.parameter, c.text);
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_EQ(wrapper.sent[0].index, c.parameter);
    EXPECT_EQ(wrapper.sent[0].value, double(float(c.sent)));
    KRVTextEdit* field = panel().valueFieldOf(c.parameter);
    EXPECT_FALSE(onPanel(field));
    EXPECT_EQ(field->getContainer(), nullptr);
    EXPECT_STREQ(field->getText(), c.shown) << "the echo's display text";
    CEditKnob* knob = panel().editKnobOf(c.parameter);
    EXPECT_EQ(knob->getValue(), double(float(c.sent)));
    EXPECT_TRUE(knob->isHighlighted());
  }
}

TEST_F(ValueEntry, EscapeOrEnterWithoutTypingKeepsTheOldValue) {
  // A host value off the entry grid stays as it is.
  wrapper.setParameterFromHost(13, 0.80123);
  enter(13, "-12", krvtk::VirtualKey::kEscape);
  EXPECT_TRUE(wrapper.sent.empty());
  EXPECT_STREQ(panel().valueFieldOf(13)->getText(), "0.00");
  EXPECT_FALSE(onPanel(panel().valueFieldOf(13)));
  openField(13);
  wrapper.key(krvtk::VirtualKey::kReturn);
  EXPECT_TRUE(wrapper.sent.empty());
  EXPECT_DOUBLE_EQ(panel().editKnobOf(13)->getValue(), 0.80123);
  EXPECT_TRUE(panel().editKnobOf(13)->isHighlighted());
}

TEST_F(ValueEntry, AClickElsewhereCommitsAndMayOpenTheNextField) {
  openField(9);
  wrapper.retype("12");
  wrapper.click({600, 20});
  ASSERT_EQ(wrapper.sent.size(), 1u);
  EXPECT_EQ(wrapper.sent[0].index, 9);
  EXPECT_EQ(wrapper.sent[0].value, double(float(0.4)));
  EXPECT_FALSE(onPanel(panel().valueFieldOf(9)));
  // Typing in one field and double-clicking another knob: the first commits.
  openField(9);
  wrapper.retype("3");
  wrapper.doubleClick(knobCentre(8));
  wrapper.release(knobCentre(8));
  ASSERT_GE(wrapper.sent.size(), 1u);
  EXPECT_EQ(wrapper.sent[0].index, 9) << "committed by the first click on the other knob";
  EXPECT_EQ(wrapper.sent[0].value, double(float(0.1)));
  EXPECT_FALSE(onPanel(panel().valueFieldOf(9)));
  EXPECT_TRUE(typingInto(panel().valueFieldOf(8)));
}

TEST_F(ValueEntry, AClickInTheReadoutStripOpensTheFieldAndStartsADrag) {
  CEditKnob* knob = panel().editKnobOf(8);
  const KRVRect strip = knob->getReadoutRect();
  const KRVPoint where{(strip.left + strip.right) / 2, strip.top + 3};
  wrapper.click({600, 20});  // a press long before, so the next one is a single click
  wrapper.press(where);
  EXPECT_TRUE(typingInto(panel().valueFieldOf(8)));
  EXPECT_TRUE(knob->isEditing());
  wrapper.release(where);
  EXPECT_FALSE(knob->isEditing());
  EXPECT_TRUE(typingInto(panel().valueFieldOf(8))) << "typing goes on after the release";
}

TEST_F(ValueEntry, AfterACommitTheEditKnobsRedrawForTenTicks) {
  enter(8, "2");
  EXPECT_EQ(panel().getFieldRedrawCountdown(), 10);
  for (int tick = 9; tick >= 0; --tick) {
    panel().idle();
    EXPECT_EQ(panel().getFieldRedrawCountdown(), tick);
  }
  panel().idle();
  EXPECT_EQ(panel().getFieldRedrawCountdown(), 0);
  EXPECT_TRUE(panel().editKnobOf(8)->isHighlighted()) << "no countdown after a commit";
}

TEST_F(ValueEntry, TheReadoutShowsWhileHoveredAndGoesOnThe89thTickAfter) {
  CEditKnob* knob = panel().editKnobOf(9);
  wrapper.move(knobCentre(9));
  EXPECT_TRUE(knob->isHighlighted());
  EXPECT_EQ(knob->getHoverCountdown(), 0);
  wrapper.move({600, 20});
  EXPECT_EQ(knob->getHoverCountdown(), 90);
  for (int tick = 1; tick <= 88; ++tick) panel().idle();
  EXPECT_TRUE(knob->isHighlighted());
  panel().idle();
  EXPECT_FALSE(knob->isHighlighted());
  // Coming back stops the countdown.
  wrapper.move(knobCentre(9));
  wrapper.move({600, 20});
  for (int tick = 1; tick <= 40; ++tick) panel().idle();
  wrapper.move(knobCentre(9));
  for (int tick = 1; tick <= 100; ++tick) panel().idle();
  EXPECT_TRUE(knob->isHighlighted());
}

}  // namespace
