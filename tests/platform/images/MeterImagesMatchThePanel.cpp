// The meter's cover patch is the panel just below the meter window, centred on
// the needle's pivot; the lit scale is the bright one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CaseNames.h"
#include "RenderedImages.h"

namespace {

struct PatchCase {
  const char* edition;
  int left, top;  // stored pixels of the patch's corner on the panel
};

void PrintTo(const PatchCase& c, std::ostream* os) { *os << c.edition; }

class MeterPatch : public testing::TestWithParam<PatchCase> {};

int channelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return worst;
}

TEST_P(MeterPatch, IsThePanelBelowTheWindow) {
  const PatchCase c = GetParam();
  cairo_surface_t* panel = renderedImage(c.edition, 12128).pixels.get();
  cairo_surface_t* patch = renderedImage(c.edition, 12152).pixels.get();
  const int w = cairo_image_surface_get_width(patch), h = cairo_image_surface_get_height(patch);
  int worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      worst = std::max(worst, channelDistance(pixelAt(patch, x, y), pixelAt(panel, c.left + x, c.top + y)));
  EXPECT_LE(worst, 2);
}

// Mastering edition: pivot x 315, window bottom 108; plain edition: 200 and 109.
INSTANTIATE_TEST_SUITE_P(BothEditions, MeterPatch,
                         testing::Values(PatchCase{"quillonHX", 2 * 315 - 113, 2 * 108},
                                         PatchCase{"quillon", 2 * 200 - 113, 2 * 109}),
                         CaseNames());

double meanLuminance(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = pixelAt(image, x, y);
      sum += 0.3 * ((p >> 16) & 255) + 0.59 * ((p >> 8) & 255) + 0.11 * (p & 255);
    }
  return sum / (w * h);
}

TEST(MeterFaces, LitScaleIsBrighterThanTheUnlitOne) {
  for (const char* edition : {"quillonHX", "quillon"}) {
    SCOPED_TRACE(edition);
    const double lit = meanLuminance(renderedImage(edition, 12151).pixels.get());
    const double unlit = meanLuminance(renderedImage(edition, 12153).pixels.get());
    EXPECT_GT(lit, unlit * 1.5);
  }
}

}  // namespace
