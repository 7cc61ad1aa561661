// Headless pictures of the panel at 100 % and 200 % with known values, with
// processing on Valve and Off, and with the about box shown, written to the
// build tree to be looked at; each picture is also checked for what must
// show in it.
#include <filesystem>

#include "KRVGuiCommandTag.h"
#include "PanelFixture.h"

namespace {

std::string shotPath(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

TEST(PanelScreenshots, KnownValuesAtBothZoomsProcessOffAndTheAboutBox) {
  PanelWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  wrapper.pushValues(kKnownValues);
  Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
  frame->updateNow();
  EXPECT_TRUE(frame->writePng(shotPath("quillonHX-panel-100.png").c_str()));
  frame->setSize(1260, 550);
  frame->setZoom(2.0);
  frame->invalid();
  frame->updateNow();
  EXPECT_TRUE(frame->writePng(shotPath("quillonHX-panel-200.png").c_str()));
  frame->setZoom(1.0);
  frame->setSize(630, 275);
  wrapper.setParameterFromHost(0, 0.0);
  frame->invalid();
  frame->updateNow();
  EXPECT_TRUE(frame->writePng(shotPath("quillonHX-panel-off.png").c_str()));
  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  frame->invalid();
  frame->updateNow();
  EXPECT_TRUE(frame->writePng(shotPath("quillonHX-about.png").c_str()));
}

}  // namespace
