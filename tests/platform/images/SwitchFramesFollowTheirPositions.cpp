// Switch frames are stacked vertically, one per position: the mastering
// edition's Process switch moves its slider down from frame to frame, the plain
// edition's to the right; a lamp button's lower frame is the lit one.
#include <gtest/gtest.h>

#include "RenderedImages.h"

namespace {

// Expects alpha in the top byte, then red, green and blue: 0xFFD0D0D0 gives 208 for each colour
// and matches.
bool isBrightMetal(uint32_t argb) {
  const unsigned a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  return a > 230 && r > 200 && g > 200 && b > 195;
}

// The upper bound on green keeps white out, the lower one pure red: 0xFFF0A020 (240, 160, 32)
// matches.
bool isLitAmber(uint32_t argb) {
  const unsigned a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  return a > 200 && r > 230 && g > 110 && g < 200 && b < 90;
}

struct Centroid {
  double x = 0, y = 0;
  int count = 0;
};

// Averages the positions of matching pixels in one horizontal band. y counts from the top of the
// band, so results of different frames compare directly. Without a match the centroid stays at 0,
// 0, hence callers look at count first.
Centroid centroidOf(cairo_surface_t* image, int top, int height, bool (*match)(uint32_t)) {
  Centroid c;
  const int width = cairo_image_surface_get_width(image);
  for (int y = top; y < top + height; ++y)
    for (int x = 0; x < width; ++x)
      if (match(pixelAt(image, x, y))) {
        c.x += x;
        c.y += y - top;
        ++c.count;
      }
  if (c.count) {
    c.x /= c.count;
    c.y /= c.count;
  }
  return c;
}

// Cuts the image into equal bands and finds the bright metal in each one, in frame order.
std::vector<Centroid> sliderPerFrame(const std::string& edition, uint32_t id, int frames) {
  cairo_surface_t* image = renderedImage(edition, id).pixels.get();
  const int h = cairo_image_surface_get_height(image) / frames;
  std::vector<Centroid> sliders;
  for (int f = 0; f < frames; ++f) sliders.push_back(centroidOf(image, f * h, h, isBrightMetal));
  return sliders;
}

TEST(SwitchFrames, VerticalProcessSwitchMovesDownOneCellPerFrame) {
  const auto sliders = sliderPerFrame("quillonHX", 12129, 3);
  // A cell is 56 pixels, so the slider centres are expected at 28, 84 and 140, each within 14. The
  // margin is well below one cell, so swapped frames fail.
  const double cell = 2 * 84 / 3.0;
  for (int f = 0; f < 3; ++f) {
    ASSERT_GT(sliders[f].count, 0);
    EXPECT_NEAR(sliders[f].y, cell * (f + 0.5), cell * 0.25) << "frame " << f;
  }
}

TEST(SwitchFrames, HorizontalProcessSwitchMovesRightOneCellPerFrame) {
  const auto sliders = sliderPerFrame("quillon", 12129, 3);
  // Here a cell is about 70.7 pixels wide, which puts the centres near 35, 106 and 177.
  const double cell = 2 * 106 / 3.0;
  for (int f = 0; f < 3; ++f) {
    ASSERT_GT(sliders[f].count, 0);
    EXPECT_NEAR(sliders[f].x, cell * (f + 0.5), cell * 0.25) << "frame " << f;
  }
}

TEST(SwitchFrames, LampButtonsAreLitOnlyInTheLowerFrame) {
  for (uint32_t id : {12185u, 12190u, 12191u}) {
    SCOPED_TRACE(id);
    cairo_surface_t* image = renderedImage("quillonHX", id).pixels.get();
    // Two frames: the first band starts at 0, the second at h.
    const int h = cairo_image_surface_get_height(image) / 2;
    EXPECT_EQ(centroidOf(image, 0, h, isLitAmber).count, 0);
    EXPECT_GT(centroidOf(image, h, h, isLitAmber).count, 0);
  }
}

}  // namespace
