// The mastering panel under its preset bar, as the host shows it: the frame
// 630 x 327, and 630 x 467 while the browser is open; the zoom through the
// bar's own gestures with its exact factor, labels and host size; and
// headless pictures at 100 % and 125 % with the browser and with the
// configuration menu open, written to the build tree to be looked at.
#include <algorithm>
#include <filesystem>
#include <string>

#include "BarWrapper.h"
#include "KRVCustomizableOptionMenu.h"
#include "KRVGuiCommandTag.h"
#include "PanelFixture.h"
#include "PresetBarConfigMenu.h"
#include "PresetBarPresetMenu.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenuHandler.h"

namespace {

// Runs the panel and its bar in the bar fixture's wrapper. The base SetUp and open come first,
// then the 14 known values go in through the host's path, so the pictures show a fixed setting.
// Tests reach the bar by layout rectangles, read again through bar() at the time of use because
// opening the browser moves some of them.
class PanelUnderItsBar : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
    for (int32_t i = 0; i < 14; ++i) wrapper.setParameterFromHost(i, kKnownValues[i]);
    std::filesystem::create_directories(KRV_SCREENSHOT_DIR);
  }
  // The cast is unchecked: it holds only while the fixture's wrapper hosts the mastering panel.
  QuillonHXEditor* panel() { return static_cast<QuillonHXEditor*>(wrapper.getEditor()); }
  const KRVPresetBarLayout& bar() { return wrapper.getLayout(); }
  // Rows are 20 high below a 4 pixel edge, and the extra 10 hits the middle of the row: row 3 is
  // clicked at top + 4 + 60 + 10 = top + 74. The menu's rectangle is measured from below the bar,
  // so the band's height is added. The callers open the menu first.
  void clickZoomRow(int row) {
    const KRVRect& m = wrapper.getZoomMenuHandler()->getMenuRect();
    click(m.left + 50, m.top + 4 + 20 * row + 10 + KRVEditorBandHeight);
  }
  std::string shot(const std::string& name) {
    return std::string(KRV_SCREENSHOT_DIR) + "/quillonHX-bar-" + name + ".png";
  }
  // Takes unzoomed coordinates with the band included; window() turns them into the picture's
  // pixels, so the same numbers serve at 100 % and 125 %. The forced redraw comes first, or the
  // pixel could be from before the last change.
  krvtk::Color pixel(double x, double y) {
    frame()->invalid();
    frame()->updateNow();
    krvtk::Color c{};
    const krvtk::Point p = window(x, y);
    frame()->readPixel(int(p.x), int(p.y), c);
    return c;
  }
};

// An unweighted sum of the channels: 90 fits 30, 30, 30 but other mixes too, so it tells light
// from dark and not one hue from another.
int brightness(const krvtk::Color& c) { return c.red + c.green + c.blue; }

}  // namespace

// The heights follow from the 52 pixel band: 52 + 275 = 327 closed and 52 + 415 = 467 open. The
// zoom corner is measured from the panel's top, so its bottom edge equals the panel's height.
TEST_F(PanelUnderItsBar, TheFrameIs630x327ClosedAnd630x467WithTheBrowserOpen) {
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 630, 327}));
  EXPECT_EQ(wrapper.getRootContainer()->getViewSize(), (krvtk::Rect{0, 52, 630, 327}));
  EXPECT_EQ(bar().configButton, (KRVRect{601, -1, 631, 27}));
  EXPECT_EQ(bar().zoomCorner, (KRVRect{610, 255, 630, 275}));

  // Opening adds 140 to the panel, the frame and the zoom corner alike: 275 to 415, 327 to 467,
  // and 255 to 395 for the corner's top.
  clickBand(bar().nameField);
  ASSERT_TRUE(wrapper.isBrowserOpen());
  EXPECT_EQ(panel()->rect, (KRVRect{0, 0, 630, 415}));
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 630, 467}));
  EXPECT_EQ(wrapper.getViewRect(), (KRVRect{0, 0, 630, 467}));
  EXPECT_EQ(wrapper.getRootContainer()->getViewSize(), (krvtk::Rect{0, 52, 630, 467}));
  EXPECT_EQ(wrapper.getBrowserContainer()->getViewSize(), (KRVRect{0, 52, 630, 467}));
  EXPECT_EQ(bar().zoomCorner, (KRVRect{610, 395, 630, 415}));
  PresetBarPresetMenu* browser = wrapper.getBrowser();
  EXPECT_EQ(browser->getPresetColumnsRect(), (KRVRect{201, 31, 631, 386}));
  EXPECT_EQ(browser->getInfoRect(), (KRVRect{0, 388, 630, 416}));

  clickBand(bar().closeZone2);
  EXPECT_FALSE(wrapper.isBrowserOpen());
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 630, 327}));
  EXPECT_EQ(panel()->rect, (KRVRect{0, 0, 630, 275}));
}

// The steps share one editor and start from the zoom the step before left, so their order matters:
// 1.25 goes up a wheel step of 0.05 to 1.30, then down a shift step of 0.01 to 1.29. At 0.70 both
// ways of going lower leave the zoom where it is.
TEST_F(PanelUnderItsBar, ZoomGesturesGiveTheExactFactorLabelsAndHostSize) {
  const KRVRect& button = bar().zoomButton;
  const double bx = (button.left + button.right) / 2, by = (button.top + button.bottom) / 2;
  struct Step {
    const char* gesture;
    double requested;
    const char* label;
  };
  const Step steps[] = {
      {"menu 125%", 1.25, "125%"},    {"wheel up", 1.30, "130%"},      {"shift wheel down", 1.29, "129%"},
      {"double click", 1.00, "100%"}, {"menu 70%", 0.70, "70%"},       {"menu decrease 5%", 0.70, "70%"},
      {"wheel down", 0.70, "70%"},    {"menu 250%", 2.50, "250%"},     {"menu increase 5%", 2.55, "255%"},
      {"menu close", 2.55, "255%"},   {"control click", 1.00, "100%"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.gesture);
    const std::string g = s.gesture;
    auto clickButton = [&](uint32_t buttons) { click(bx, by, buttons); };
    if (g.rfind("menu ", 0) == 0) {
      // The popup may still be open from the menu step before, so the button is clicked only when
      // it is closed.
      if (!wrapper.getZoomMenuHandler()->isPopupOpen()) clickButton(kKRVButtonLeft);
      ASSERT_TRUE(wrapper.getZoomMenuHandler()->isPopupOpen());
      const std::string row = g.substr(5);
      // Row numbers count from the top of the menu. A name not listed falls through to row 10, the
      // one that closes the menu, so a new menu step needs its own entry here.
      const int index = row == "125%"          ? 3
                        : row == "70%"         ? 0
                        : row == "250%"        ? 7
                        : row == "increase 5%" ? 8
                        : row == "decrease 5%" ? 9
                                               : 10;
      clickZoomRow(index);
    } else if (g == "wheel up" || g == "wheel down") {
      wheel(bx, by, g == "wheel up" ? 1.0f : -1.0f);
    } else if (g == "shift wheel down") {
      wheel(bx, by, -1.0f, kKRVButtonShift);
    } else if (g == "double click") {
      doubleClick(bx, by);
    } else {
      click(bx, by, kKRVButtonLeft | kKRVButtonControl);
    }
    EXPECT_NEAR(wrapper.getRequestedZoom(), s.requested, 1e-9);
    EXPECT_STREQ(wrapper.getZoomButton()->getLabel(), s.label);
    EXPECT_STREQ(wrapper.getZoomCorner()->getLabel(), s.label);
    // The added half rounds to the nearest percent: 2.55 * 100 comes out just under 255 in
    // floating point and would otherwise be cut to 254.
    EXPECT_EQ(state->zoomPercent, int(s.requested * 100 + 0.5));
    // The exact factor comes from the height cut to whole pixels. At 1.25, 408.75 becomes 408 and
    // the factor 408 / 327, about 1.2477; at 0.70, 228.9 becomes 228, whose ratio of about 0.697
    // is lifted back to 0.7.
    const int zh = int(327 * wrapper.getRequestedZoom()), zw = int(630 * wrapper.getRequestedZoom());
    EXPECT_DOUBLE_EQ(wrapper.getExactZoom(), std::max(0.7, double(zh) / 327)) << "whole pixels, then limited";
    // Width and height are both cut from the requested zoom, not the exact one: at 1.25 the width
    // is 787, while the exact factor would give 786.
    EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, double(zw), double(zh)}));
    EXPECT_EQ(wrapper.getViewRect(), wrapper.frameSize());
  }
}

TEST_F(PanelUnderItsBar, At125PercentTheFrameIs787x408AndTheBrowserGrowsItByTheExactZoom) {
  wrapper.setZoom(1.25);
  EXPECT_DOUBLE_EQ(wrapper.getExactZoom(), 408.0 / 327);
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 787, 408}));
  clickBand(bar().nameField);
  ASSERT_TRUE(wrapper.isBrowserOpen());
  // With the browser open the frame is sized by the exact factor, giving 786 x 582. The requested
  // 1.25 would give 787 x 583, so the two factors can't be swapped here.
  const double z = 408.0 / 327;
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, double(int(630 * z)), double(int(467 * z))}));
  // The container's own size stays in unzoomed units; the zoom shows only in the frame.
  EXPECT_EQ(wrapper.getRootContainer()->getViewSize(), (krvtk::Rect{0, 52, 630, 467}));
}

// One editor goes through both rounds, so 100 must come first, and each round closes what it
// opened before the next begins.
TEST_F(PanelUnderItsBar, PicturesAt100And125PercentWithTheBrowserAndTheConfigurationMenu) {
  // 100 % as the editor opens, then 125 % picked from the zoom menu.
  for (const int percent : {100, 125}) {
    SCOPED_TRACE(percent);
    if (percent == 125) {
      clickBand(bar().zoomButton);
      clickZoomRow(3);
    }
    EXPECT_STREQ(wrapper.getZoomButton()->getLabel(), (std::to_string(percent) + "%").c_str());
    EXPECT_EQ(wrapper.frameSize().right, percent == 100 ? 630 : 787);
    EXPECT_TRUE(screenshot(shot("closed-" + std::to_string(percent))));
    const krvtk::Color band = pixel(420, 40);  // the band right of undo/redo
    EXPECT_EQ(brightness(band), 90) << "the bar's background";

    clickBand(bar().nameField);
    ASSERT_TRUE(wrapper.isBrowserOpen());
    EXPECT_TRUE(screenshot(shot("browser-" + std::to_string(percent))));
    // The selected preset's cell, "00. Default", in the factory accent.
    const krvtk::Color selected = pixel(201 + 4 + 190, 52 + 31 + 4 + 3);
    // The probe is at (395, 90): the preset columns start at 201, 31 below the band of 52, and the
    // rest is an offset into the first cell. Comparing blue with red checks the hue, which
    // brightness could not.
    EXPECT_GT(selected.blue, selected.red + 50) << "the selected cell's blue";
    // A second click on the name field closes the browser, so the configuration menu is pictured
    // without it.
    clickBand(bar().nameField);
    ASSERT_FALSE(wrapper.isBrowserOpen());

    clickBand(bar().configButton);
    ASSERT_TRUE(wrapper.isConfigOpen());
    EXPECT_TRUE(screenshot(shot("config-" + std::to_string(percent))));
    clickBand(bar().configButton);
    ASSERT_FALSE(wrapper.isConfigOpen());
  }
}
