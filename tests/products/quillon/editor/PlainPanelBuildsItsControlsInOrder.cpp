// The plain panel as open built it, read back from the containers' views:
// every control in drawing order with its class, tag, rectangle, images,
// frames, reset value, drag and wheel settings and tooltip; the about layer
// with its box and credit line, kept detached.
#include "GoldenText.h"
#include "PlainPanelFixture.h"

namespace {

using namespace paneltable;

std::string ownControlText(KRVBaseControl* control) {
  auto* box = dynamic_cast<CInfo*>(control);
  if (!box) return {};
  const char* credit = box->getCreditLine();
  return controlText(box) + " credit " + (credit ? '"' + std::string(credit) + '"' : "none");
}

TEST(PlainPanelLayout, NineControlsInDrawingOrderAndTheAboutLayerDetached) {
  PlainPanelWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  quillonEditor& panel = *wrapper.panel();
  std::string actual = containerText("panel", panel.getPanelContainer(), wrapper, ownControlText);
  actual += containerText("about layer", panel.getAboutContainer(), wrapper, ownControlText);
  EXPECT_EQ(actual, readGolden("tests/products/quillon/editor/golden/panel-controls.txt", actual));
  EXPECT_EQ(panel.rect.right, 400);
  EXPECT_EQ(panel.rect.bottom, 275);
}

}  // namespace
