// Many lives of the mastering editor with its bar, each closed in another
// state: the browser open on a bank, the configuration menu open on either
// tab, the zoom menu open, the zoom corner shown, after a save and a paste,
// zoomed. LeakSanitizer (the sanitizer build) checks that nothing outlives a
// close; here the handles and the bar's links are checked too.
#include "BarWrapper.h"
#include "CKRVEngineViewRegistry.h"
#include "KRVConfigMenuGroupSwitch.h"
#include "KRVGuiCommandTag.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "PanelFixture.h"
#include "PresetBarConfigMenu.h"
#include "PresetBarPresetMenu.h"
#include "PresetBarScaleOptionMenuHandler.h"

namespace {

class BarLifetime : public BarFixture {
 protected:
  const KRVPresetBarLayout& bar() { return wrapper.getLayout(); }
  // Leaves the editor in the state the round's number picks.
  void work(int round) {
    for (int32_t i = 0; i < 14; ++i) wrapper.setParameterFromHost(i, kKnownValues[i]);
    wrapper.idle();
    switch (round % 8) {
      case 0:
        break;
      case 1:
        clickBand(bar().nameField);
        clickPopup(wrapper.getBrowser()->getBankTabs()->getTabRect(round % 3));
        break;
      case 2:
        clickBand(bar().nameField);
        clickBand(bar().nameField);
        clickBand(bar().configButton);
        break;
      case 3:
        clickBand(bar().configButton);
        clickPopup(wrapper.getConfigMenu()->getTabs()->getTab2Rect());  // with the about box
        break;
      case 4:
        clickBand(bar().zoomButton);  // the zoom menu left open
        break;
      case 5:
        moveTo(620, 317);
        wrapper.idle();  // the zoom corner shown
        break;
      case 6:
        dialogAnswer = {(presetRoot() / ("round" + std::to_string(round))).string()};
        clickBand(bar().save);
        clickBand(bar().copy);
        clickBand(bar().paste);
        break;
      case 7:
        wheel(30, 12, 1.0f);
        clickBand(bar().nameField);
        break;
    }
  }
};

}  // namespace

TEST_F(BarLifetime, ManyOpenAndCloseCyclesInEveryStateLeaveNothingBehind) {
  for (int round = 0; round < 48; ++round) {
    SCOPED_TRACE(round);
    open();
    ASSERT_TRUE(wrapper.isCreated());
    work(round);
    wrapper.close();
    EXPECT_FALSE(wrapper.isCreated());
    EXPECT_EQ(wrapper.getBrowser(), nullptr);
    EXPECT_EQ(wrapper.getConfigMenu(), nullptr);
    EXPECT_EQ(wrapper.getBarContainer(), nullptr);
    EXPECT_FALSE(wrapper.isBrowserOpen() || wrapper.isConfigOpen() || wrapper.isCornerShown());
    EXPECT_EQ(Halcyra::CKRVEngineViewRegistry::handleCount(&wrapper), 0u) << "every container handle went";
    EXPECT_EQ(Halcyra::CKRVEngineViewRegistry::parkedCount(&wrapper), 0u);
  }
}

TEST_F(BarLifetime, AWrapperDestroyedWhileOpenTakesItsBarWithIt) {
  auto* other = new BarWrapper;
  other->setPresetState(state.get());
  ASSERT_TRUE(other->openHeadless());
  other->controlChanged(kTagPresetName, 1.0);
  ASSERT_TRUE(other->isBrowserOpen());
  delete other;  // LeakSanitizer: the popups' objects and the handles go too
}
