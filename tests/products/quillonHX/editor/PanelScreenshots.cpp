// Headless pictures of the panel at 100 % and 200 % with known values: on
// Valve, on Off, with a read-out and a value field open, and with the about
// box shown; written to the build tree to be looked at. Each is also checked
// for what must show: the meter's face lit or dark, the about box over all.
#include <filesystem>

#include "KRVGuiCommandTag.h"
#include "PanelFixture.h"

namespace {

class PanelPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wrapper.openHeadless());
    wrapper.pushValues(kKnownValues);
    std::filesystem::create_directories(KRV_SCREENSHOT_DIR);
  }
  // Writes the panel at both zooms; answers a pixel of each picture (in panel pixels).
  std::vector<krvtk::Color> shoot(const std::string& name, const KRVPoint& probe) {
    Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
    std::vector<krvtk::Color> probes;
    for (int zoom : {1, 2}) {
      frame->setSize(630 * zoom, 275 * zoom);
      frame->setZoom(zoom);
      frame->invalid();
      frame->updateNow();
      const std::string path =
          std::string(KRV_SCREENSHOT_DIR) + "/quillonHX-" + name + "-" + std::to_string(zoom * 100) + ".png";
      EXPECT_TRUE(frame->writePng(path.c_str())) << path;
      krvtk::Color c;
      EXPECT_TRUE(frame->readPixel(int(probe.x * zoom), int(probe.y * zoom), c));
      probes.push_back(c);
    }
    frame->setSize(630, 275);
    frame->setZoom(1);
    return probes;
  }

  PanelWrapper wrapper;
};

int brightness(const krvtk::Color& c) { return c.red + c.green + c.blue; }

// Inside the meter's scale, away from the needle and the printing.
constexpr KRVPoint kMeterFace{350, 100};

TEST_F(PanelPictures, ValveOffTypingAndAboutBoxAtBothZooms) {
  const auto valve = shoot("valve", kMeterFace);
  wrapper.setParameterFromHost(0, 0.0);
  const auto off = shoot("off", kMeterFace);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(brightness(valve[i]), brightness(off[i]) + 150) << "the lit face is bright, zoom " << i + 1;
    EXPECT_GT(valve[i].red, valve[i].blue + 60) << "and warm";
  }

  wrapper.setParameterFromHost(0, 0.5);
  wrapper.move({315, 200});  // the make-up knob's read-out
  wrapper.panel()->showValueField(8);
  shoot("typing-selected", kMeterFace);  // the shown value selected
  wrapper.type("7");
  shoot("typing", kMeterFace);
  wrapper.key(krvtk::VirtualKey::kEscape);

  wrapper.setParameterFromHost(kTagShowAbout, 1.0);
  const auto about = shoot("about", {10, 140});
  wrapper.setParameterFromHost(kTagHideAbout, 1.0);
  const auto panel = shoot("panel", {10, 140});
  for (int i = 0; i < 2; ++i) EXPECT_LT(brightness(about[i]) + 200, brightness(panel[i])) << "the dark box covers";
}

}  // namespace
