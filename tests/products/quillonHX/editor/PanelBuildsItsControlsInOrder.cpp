// The panel as open built it, read back from the containers' views: every
// control in drawing order with its class, tag, rectangle, images, frames,
// reset value, drag and wheel settings and tooltip; the value fields kept
// off the panel; the about layer kept detached.
#include <sstream>

#include "CEditKnob.h"
#include "CInfo.h"
#include "CKRVBitmap.h"
#include "CKRVBitmapWrapper.h"
#include "CQuillonVuMeter2.h"
#include "CReversedKnob.h"
#include "GoldenText.h"
#include "KRVFont.h"
#include "KRVKickButton.h"
#include "KRVOnOffButton.h"
#include "KRVTextEdit.h"
#include "KRVVerticalSwitch.h"
#include "PanelFixture.h"

namespace {

std::string rectText(const KRVRect& r) {
  std::ostringstream out;
  out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
  return out.str();
}

std::string colorText(const KRVColor& c) {
  std::ostringstream out;
  out << '(' << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ", " << int(c.alpha) << ')';
  return out.str();
}

std::string imageText(KRVBitmap* bitmap) {
  auto* image = dynamic_cast<CKRVBitmap*>(Halcyra::CKRVBitmapWrapper::toolkitBitmapOf(bitmap));
  return image ? std::to_string(image->getImageId()) : "none";
}

std::string imageText(krvtk::Bitmap* bitmap) {
  auto* image = dynamic_cast<CKRVBitmap*>(bitmap);
  return image ? std::to_string(image->getImageId()) : "none";
}

std::string tooltipText(const KRVBaseControl& control) {
  const char* text = control.getTooltipText();
  return text ? '"' + std::string(text) + '"' : "none";
}

std::string knobText(const char* name, KRVAnimKnob& knob) {
  std::ostringstream out;
  const long columns = std::lround(knob.getBitmap()->getWidth() / knob.getFrameWidth());
  out << name << " kind  5 " << rectText(knob.getRect()) << " image " << imageText(knob.getBitmap()) << " frames "
      << knob.getFrameCount() << '/' << columns << " reset " << knob.getDefaultValue() << " drag " << knob.dragRange
      << '/' << knob.fineDragRange << " wheel " << knob.wheelStep << "/x" << knob.fineWheelFactor << " tooltip "
      << tooltipText(knob);
  return out.str();
}

// One line of the table for a control of any of the panel's classes.
std::string describe(KRVBaseControl* control, QuillonHXEditor& panel) {
  std::ostringstream out;
  if (auto* knob = dynamic_cast<CEditKnob*>(control)) {
    int32_t fieldTag = -1;
    if (KRVTextEdit* field = panel.valueFieldOf(knob->getTag())) fieldTag = field->getTag();
    out << knobText("CEditKnob", *knob) << " field " << fieldTag;
  } else if (auto* knob = dynamic_cast<CReversedKnob*>(control)) {
    out << knobText("CReversedKnob", *knob);
  } else if (auto* knob = dynamic_cast<KRVAnimKnob*>(control)) {
    out << knobText("KRVAnimKnob", *knob);
  } else if (auto* sw = dynamic_cast<KRVVerticalSwitch*>(control)) {
    out << "KRVVerticalSwitch kind  " << sw->getViewKind() << ' ' << rectText(sw->getRect()) << " image "
        << imageText(sw->getBitmap()) << " positions " << sw->positionCount << " reset " << sw->getDefaultValue()
        << " tooltip " << tooltipText(*sw);
  } else if (auto* button = dynamic_cast<KRVOnOffButton*>(control)) {
    out << "KRVOnOffButton kind  " << button->getViewKind() << ' ' << rectText(button->getRect()) << " image "
        << imageText(button->getBitmap()) << " frames 2 reset " << button->getDefaultValue() << " tooltip "
        << tooltipText(*button);
  } else if (auto* meter = dynamic_cast<CQuillonVuMeter2*>(control)) {
    out << "CQuillonVuMeter2 kind " << meter->getViewKind() << ' ' << rectText(meter->getRect()) << " images "
        << imageText(meter->getLitFace()) << '/' << imageText(meter->getCoverPatch()) << '/'
        << imageText(meter->getUnlitFace()) << " pivot (" << meter->getNeedlePivot().x << ", "
        << meter->getNeedlePivot().y << ") radii " << meter->getInnerRadius() << '/' << meter->getOuterRadius()
        << " reset " << meter->getDefaultValue() << " value " << meter->getValue() << " tooltip "
        << tooltipText(*meter);
  } else if (auto* kick = dynamic_cast<KRVKickButton*>(control)) {
    out << "KRVKickButton kind  " << kick->getViewKind() << ' ' << rectText(kick->getRect()) << " image "
        << imageText(kick->getBitmap()) << " tooltip " << tooltipText(*kick);
  } else if (auto* box = dynamic_cast<CInfo*>(control)) {
    out << "CInfo kind " << box->getViewKind() << ' ' << rectText(box->getRect()) << " image "
        << imageText(box->getBitmap()) << " link " << rectText(box->getLinkRect()) << " version \""
        << box->getVersionText() << "\" reset " << box->getDefaultValue() << " value " << box->getValue() << " tooltip "
        << tooltipText(*box);
  } else {
    out << "unexpected control";
  }
  return out.str();
}

std::string containerText(const char* name, KRVViewContainer* container, PanelWrapper& wrapper) {
  auto* handle = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(container);
  std::ostringstream out;
  out << name << ' ' << rectText(container->getViewSize());
  if (krvtk::Bitmap* background = handle->getContainer()->getBackground())
    out << " background " << imageText(background);
  out << (wrapper.hasViewContainer(container, false) ? " attached" : " not attached") << '\n';
  int n = 0;
  for (KRVBaseControl* control : controlsOf(container)) {
    ++n;
    out << (n < 10 ? " " : "") << n << " tag " << (control->getTag() < 10 ? " " : "") << control->getTag() << ' '
        << describe(control, *wrapper.panel()) << '\n';
  }
  return out.str();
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
