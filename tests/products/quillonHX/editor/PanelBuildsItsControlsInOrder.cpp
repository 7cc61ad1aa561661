// The panel as open built it, read back from the containers' views: every
// control in drawing order with its class, tag, rectangle, images, frames,
// reset value, drag and wheel settings and tooltip; the value fields kept
// off the panel; the about layer kept detached.
#include <sstream>

#include "CEditKnob.h"
#include "CReversedKnob.h"
#include "GoldenText.h"
#include "KRVFont.h"
#include "KRVTextEdit.h"
#include "PanelFixture.h"
#include "PanelTableText.h"

namespace {

using namespace paneltable;

// The mastering panel's own knob classes; the others are the shared table's.
std::string ownControlText(KRVBaseControl* control, QuillonHXEditor& panel) {
  std::ostringstream out;
  if (auto* knob = dynamic_cast<CEditKnob*>(control)) {
    int32_t fieldTag = -1;
    if (KRVTextEdit* field = panel.valueFieldOf(knob->getTag())) fieldTag = field->getTag();
    out << knobText("CEditKnob", *knob) << " field " << fieldTag;
  } else if (auto* reversed = dynamic_cast<CReversedKnob*>(control)) {
    out << knobText("CReversedKnob", *reversed);
  }
  return out.str();
}

std::string containerText(const char* name, KRVViewContainer* container, PanelWrapper& wrapper) {
  return paneltable::containerText(name, container, wrapper,
                                   [&](KRVBaseControl* control) { return ownControlText(control, *wrapper.panel()); });
}

std::string fieldText(KRVTextEdit& field) {
  std::ostringstream out;
  out << "tag " << field.getTag() << " KRVTextEdit kind " << field.getViewKind() << ' ' << rectText(field.getRect())
      << " text \"" << field.getText() << "\" font " << field.getFont()->getName() << ' ' << field.getFont()->getSize()
      << " color " << colorText(field.getTextColor()) << " background " << colorText(field.getBackgroundColor())
      << '\n';
  return out.str();
}

TEST(PanelLayout, SixteenControlsInDrawingOrderWithFieldsAndAboutLayerDetached) {
  PanelWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  QuillonHXEditor& panel = *wrapper.panel();
  std::string actual = containerText("panel", panel.getPanelContainer(), wrapper);
  actual += "value fields (off the panel)\n";
  for (int32_t parameter : {7, 8, 9, 11, 13}) {
    KRVTextEdit* field = panel.valueFieldOf(parameter);
    ASSERT_NE(field, nullptr) << parameter;
    EXPECT_EQ(field->getContainer(), nullptr) << parameter;
    EXPECT_EQ(field->getEngineView(), nullptr) << "no view until the first entry";
    actual += fieldText(*field);
  }
  actual += containerText("about layer", panel.getAboutContainer(), wrapper);
  EXPECT_EQ(actual, readGolden("tests/products/quillonHX/editor/golden/panel-controls.txt", actual));
  EXPECT_EQ(panel.rect.right, 630);
  EXPECT_EQ(panel.rect.bottom, 275);
}

}  // namespace
