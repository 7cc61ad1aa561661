// The about box on the panel: the name plate shows it (through the host's
// echo of the show tag), showing it twice leaves one layer, hiding it while
// hidden is harmless, a click on it hides it, its link opens the maker's
// page, and every open starts with it hidden.
#include <string>
#include <vector>

#include "CInfo.h"
#include "KRVGuiCommandTag.h"
#include "KRVPresetPaths.h"
#include "KRVShell.h"
#include "PanelFixture.h"

namespace {

class AboutLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    krvSetShellOpenSink([this](const char* target) {
      opened.push_back(target);
      return 42;
    });
    ASSERT_TRUE(wrapper.openHeadless());
  }
  void TearDown() override { krvSetShellOpenSink(nullptr); }

  KRVViewContainer* layer() { return wrapper.panel()->getAboutContainer(); }
  bool shown() { return wrapper.hasViewContainer(layer(), false); }
  // How many times the layer's view sits in the panel's root.
  int layersInRoot() {
    auto* handle = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(layer());
    krvtk::ViewContainer* root = wrapper.getRootContainer();
    int n = 0;
    for (int32_t i = 0; i < root->getNbViews(); ++i) n += root->getView(i) == handle->getContainer();
    return n;
  }

  PanelWrapper wrapper;
  std::vector<std::string> opened;
};

TEST_F(AboutLayer, TheNamePlateShowsItAboveThePanelAndAClickOnItHidesIt) {
  EXPECT_FALSE(shown());
  wrapper.click({330, 25});
  ASSERT_EQ(wrapper.sent.size(), 1u);
  EXPECT_EQ(wrapper.sent[0].index, kTagShowAbout);
  EXPECT_EQ(wrapper.sent[0].value, 1.0);
  EXPECT_TRUE(shown());
  krvtk::ViewContainer* root = wrapper.getRootContainer();
  EXPECT_EQ(root->getView(root->getNbViews() - 1),
            dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(layer())->getContainer())
      << "above everything";
  wrapper.click({100, 250});
  ASSERT_EQ(wrapper.sent.size(), 2u);
  EXPECT_EQ(wrapper.sent[1].index, kTagHideAbout);
  EXPECT_FALSE(shown());
  // Reopened and clicked again: every click hides, whichever way the value flipped.
  wrapper.click({330, 25});
  wrapper.click({100, 250});
  EXPECT_EQ(wrapper.sent.back().index, kTagHideAbout);
  EXPECT_FALSE(shown());
}

TEST_F(AboutLayer, ShownTwiceItIsOneLayerAndHidingWhileHiddenIsHarmless) {
  wrapper.setParameterFromHost(kTagHideAbout, 1.0);
  EXPECT_FALSE(shown());
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  EXPECT_EQ(layersInRoot(), 1);
  wrapper.setParameterFromHost(kTagHideAbout, 1.0);
  EXPECT_EQ(layersInRoot(), 0);
  wrapper.setParameterFromHost(kTagHideAbout, 1.0);
  EXPECT_EQ(layersInRoot(), 0);
  EXPECT_NE(wrapper.panel()->getAboutBox(), nullptr) << "the box stays with its layer";
}

TEST_F(AboutLayer, TheLinkOpensTheMakersPageAndLeavesTheBoxOpen) {
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  wrapper.sent.clear();
  wrapper.move({300, 140});
  EXPECT_TRUE(wrapper.panel()->getAboutBox()->isLinkHovered());
  wrapper.click({406, 153});
  EXPECT_EQ(opened, std::vector<std::string>{kKRVMakerWebAddress});
  EXPECT_TRUE(wrapper.sent.empty());
  EXPECT_TRUE(shown());
  wrapper.move({300, 200});
  EXPECT_FALSE(wrapper.panel()->getAboutBox()->isLinkHovered());
}

TEST_F(AboutLayer, EveryOpenStartsWithTheBoxHidden) {
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  ASSERT_TRUE(shown());
  wrapper.close();
  EXPECT_EQ(wrapper.panel()->getAboutContainer(), nullptr);
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);  // closed: nothing to show
  ASSERT_TRUE(wrapper.openHeadless());
  EXPECT_FALSE(shown());
  EXPECT_NE(wrapper.panel()->getAboutBox(), nullptr);
}

}  // namespace
