// A hundred lives of the panel, each closed in another state: untouched,
// after an entry, while typing, with the about box shown or after it was
// hidden, with the browser open. LeakSanitizer (the sanitizer build) checks
// that nothing open made outlives the close: value fields never shown, the
// about layer and its box, the container handles.
#include "CKRVEngineViewRegistry.h"
#include "KRVGuiCommandTag.h"
#include "PanelFixture.h"

namespace {

void enterValue(PanelWrapper& w, int32_t parameter, const char* text) {
  w.panel()->showValueField(parameter);
  w.retype(text);
  w.key(krvtk::VirtualKey::kReturn);
}

// Leaves the panel in the state the round's number picks.
void workThePanel(PanelWrapper& w, int round) {
  w.pushValues(kKnownValues);
  w.setParameterFromHost(17, 0.5);
  w.idle();
  switch (round % 6) {
    case 0:
      break;
    case 1:
      enterValue(w, 8, "4.5");
      break;
    case 2:
      w.panel()->showValueField(13);
      w.type("-3");  // closed while typing
      break;
    case 3:
      w.setParameterFromHost(kTagShowAbout, 1.0);
      break;
    case 4:
      w.setParameterFromHost(kTagShowAbout, 1.0);
      w.setParameterFromHost(kTagHideAbout, 1.0);
      enterValue(w, 7, "3");
      w.panel()->showValueField(9);
      break;
    case 5:
      w.setParameterFromHost(kTagBrowserOpened, 1.0);
      w.move({315, 200});
      for (int i = 0; i < 50; ++i) w.idle();
      break;
  }
}

TEST(PanelLifetime, AHundredOpenAndCloseCyclesLeaveNothingBehind) {
  PanelWrapper kept;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(kept.openHeadless());
    workThePanel(kept, round);
    kept.sent.clear();
    kept.close();
    EXPECT_TRUE(kept.sent.empty()) << "a close sends nothing, also when it ends an entry";
    EXPECT_EQ(kept.panel()->getPanelContainer(), nullptr);
    EXPECT_EQ(kept.panel()->valueFieldOf(8), nullptr);
    ASSERT_EQ(Halcyra::CKRVEngineViewRegistry::handleCount(&kept), 0u);
    ASSERT_EQ(Halcyra::CKRVEngineViewRegistry::parkedCount(&kept), 0u);
  }
  for (int round = 0; round < 12; ++round) {
    PanelWrapper fresh;  // wrappers that go while open
    ASSERT_TRUE(fresh.openHeadless());
    workThePanel(fresh, round);
  }
}

}  // namespace
