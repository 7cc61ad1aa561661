// Tooltips: what showing and hiding one repaints is exactly what it paints,
// outline included, so nothing of it stays behind and a long one is whole
// when it first appears; and it lies inside the frame wherever it is asked
// for and at any zoom, wrapped where the frame is narrower than its text.
#include <cmath>

#include "ToolkitTestViews.h"

using namespace tktest;

namespace {

// Fills the frame and records the rectangles it is asked to repaint.
class UpdateProbe : public ColorView {
 public:
  explicit UpdateProbe(const Rect& r) : ColorView(r, {200, 40, 40, 255}) {}
  void drawRect(DrawContext& context, const Rect& update) override {
    updated = updated.unite(update);
    ColorView::drawRect(context, update);
  }
  Rect updated;
};

const char* const kLong =
    "Scroll this percentage up or down to change the GUIs zoom factor. Double click to reset its state to the "
    "default size (100%)";

Rect toWindow(const Rect& r, double zoom) {
  return {std::floor(r.left * zoom), std::floor(r.top * zoom), std::ceil(r.right * zoom), std::ceil(r.bottom * zoom)};
}

// Within rounding of the zoom's arithmetic.
bool inside(const Rect& inner, const Rect& outer) {
  constexpr double e = 1e-9;
  return inner.left >= outer.left - e && inner.top >= outer.top - e && inner.right <= outer.right + e &&
         inner.bottom <= outer.bottom + e;
}

class Tooltips : public HeadlessFrameTest {
 protected:
  // A frame that shows the same area (in frame coordinates) at every zoom, as the editor's does.
  void showArea(double width, double height, double zoom) {
    frame->setZoom(zoom);
    frame->setSize(width * zoom, height * zoom);
    if (!probe) {
      probe = new UpdateProbe({0, 0, 4000, 4000});
      frame->addView(probe);
    }
    frame->updateNow();
  }
  std::vector<Color> pixels() {
    frame->updateNow();
    std::vector<Color> all;
    const Bitmap* b = frame->getBackBuffer();
    for (int32_t y = 0; y < b->getPixelHeight(); ++y)
      for (int32_t x = 0; x < b->getPixelWidth(); ++x) all.push_back(pixel(x, y));
    return all;
  }
  // The smallest window rectangle holding every pixel that differs.
  Rect changed(const std::vector<Color>& a, const std::vector<Color>& b) {
    const int32_t w = frame->getBackBuffer()->getPixelWidth();
    Rect r;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) {
        const double x = double(int32_t(i) % w), y = double(int32_t(i) / w);
        r = r.unite({x, y, x + 1, y + 1});
      }
    return r;
  }
  UpdateProbe* probe = nullptr;
};

}  // namespace

TEST_F(Tooltips, ShowAndHideRepaintExactlyWhatTheTooltipPaints) {
  const struct {
    const char* what;
    double zoom;
    Point at;
    const char* text;
  } cases[] = {
      {"short, at 100 %", 1.0, {20, 20}, "Attack time"},
      {"longer than 400 pixels, one line", 1.0, {10, 30}, "Engages compression (Valve / Clear) or disengages (Off)"},
      {"at the right edge, at 200 %", 2.0, {590, 40}, "Controls the level of the wet signal"},
      {"wrapped, at 125 %", 1.25, {300, 100}, kLong},
      {"bottom-right corner, at 70 %", 0.7, {599, 199}, "Release time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    showArea(600, 200, c.zoom);
    const std::vector<Color> before = pixels();
    probe->updated = {};
    frame->showTooltip({c.at.x, c.at.y, c.at.x + 25, c.at.y + 15}, c.text);
    const std::vector<Color> shown = pixels();
    const Rect area = toWindow(frame->getTooltipArea(), c.zoom);
    EXPECT_EQ(toWindow(probe->updated, c.zoom), area) << "shown: repainted";
    EXPECT_EQ(changed(before, shown), area) << "shown: painted";
    frame->invalid();
    EXPECT_TRUE(pixels() == shown) << "whole when it first appears";

    probe->updated = {};
    frame->hideTooltip();
    EXPECT_TRUE(pixels() == before) << "nothing stays behind";
    EXPECT_EQ(toWindow(probe->updated, c.zoom), area) << "hidden: repainted";
  }
}

TEST_F(Tooltips, LieInsideTheFrameAtEveryEdgeAndZoomWrappedWhereTheFrameIsNarrower) {
  const double width = 460, height = 220;  // frame coordinates
  const Point corners[] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}, {width / 2, height / 2}};
  for (double zoom : {0.7, 1.0, 1.25, 2.0, 4.0}) {
    showArea(width, height, zoom);
    for (const Point& at : corners)
      for (const char* text : {"Wet", "Controls the level of the wet signal", kLong}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom << " at " << at.x << "," << at.y << ": " << text);
        frame->showTooltip({at.x, at.y, at.x + 25, at.y + 15}, text);
        EXPECT_TRUE(inside(frame->getTooltipArea(), {0, 0, width, height}))
            << ::testing::PrintToString(frame->getTooltipArea());
        std::string joined;
        for (const std::string& line : frame->getTooltipLines()) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, text) << "every word is there";
        EXPECT_EQ(frame->getTooltipLines().size() > 1, text == kLong);
        frame->hideTooltip();
      }
  }
}

TEST_F(Tooltips, AZoomChangeWhileOneIsShownKeepsItInside) {
  showArea(300, 100, 1.0);
  frame->showTooltip({250, 80, 275, 95}, "Controls the level of the wet signal");
  frame->setZoom(2.0);  // the frame now shows 150 x 50
  EXPECT_TRUE(inside(frame->getTooltipArea(), {0, 0, 150, 50})) << ::testing::PrintToString(frame->getTooltipArea());
}

TEST_F(Tooltips, AWordWiderThanTheFrameIsCutBetweenCharacters) {
  showArea(60, 100, 1.0);
  const std::string word = "Kompressions\xC3\xA4nderungsgeschwindigkeit";
  frame->showTooltip({5, 5, 30, 20}, word);
  EXPECT_TRUE(inside(frame->getTooltipArea(), {0, 0, 60, 100})) << ::testing::PrintToString(frame->getTooltipArea());
  std::string joined;
  for (const std::string& line : frame->getTooltipLines()) {
    ASSERT_FALSE(line.empty());
    EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << "no line starts inside a character";
    joined += line;
  }
  EXPECT_EQ(joined, word);
  EXPECT_GT(frame->getTooltipLines().size(), 2u);
}
