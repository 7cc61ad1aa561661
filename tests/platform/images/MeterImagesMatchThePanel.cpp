// The meter's cover patch is the panel just below the meter window, centred on
// the needle's pivot; the lit scale is the bright one; and the needle at rest
// covers no numeral.
#include <gtest/gtest.h>

#include <cmath>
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

double luminance(uint32_t p) { return 0.3 * ((p >> 16) & 255) + 0.59 * ((p >> 8) & 255) + 0.11 * (p & 255); }

double meanLuminance(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sum += luminance(pixelAt(image, x, y));
  return sum / (w * h);
}

struct RestCase {
  const char* edition;
  uint32_t face;
  double pivotX, pivotY;  // the needle's pivot relative to the face, logical pixels
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.edition << "_" << c.face; }

class NeedleAtRest : public testing::TestWithParam<RestCase> {};

// The needle at rest is a 2-pixel line at 120 degrees from the pivot's
// centre out to radius 86. Beyond the scale's arc (radius 77 on) only
// numerals could lie under it: every pixel it covers there is as light as
// the face a few pixels to either side of it, so no ink hides beneath.
TEST_P(NeedleAtRest, CoversNoNumeral) {
  const RestCase c = GetParam();
  cairo_surface_t* face = renderedImage(c.edition, c.face).pixels.get();
  const int w = cairo_image_surface_get_width(face), h = cairo_image_surface_get_height(face);
  const double angle = 2 * M_PI / 3;
  const double ux = std::cos(angle), uy = -std::sin(angle);  // along the needle
  const double nx = -uy, ny = ux;                            // across it
  auto sample = [&](double r, double across) {
    const int x = int(std::floor(2 * (c.pivotX + 0.5 + r * ux + across * nx)));
    const int y = int(std::floor(2 * (c.pivotY + 0.5 + r * uy + across * ny)));
    return x >= 0 && y >= 0 && x < w && y < h ? luminance(pixelAt(face, x, y)) : 0.0;
  };
  double darkest = 1.0;
  for (double r = 77; r <= 86; r += 0.25)
    for (double across = -0.75; across <= 0.75; across += 0.25) {
      const double beside = std::fmax(sample(r, across - 6), sample(r, across + 6));
      darkest = std::fmin(darkest, sample(r, across) / beside);
    }
  EXPECT_GT(darkest, 0.8) << "the darkest pixel under the needle against the face beside it";
}

INSTANTIATE_TEST_SUITE_P(BothEditionsLitAndUnlit, NeedleAtRest,
                         testing::Values(RestCase{"quillonHX", 12151, 50, 88}, RestCase{"quillonHX", 12153, 50, 88},
                                         RestCase{"quillon", 12151, 50, 89}, RestCase{"quillon", 12153, 50, 89}),
                         CaseNames());

TEST(MeterFaces, LitScaleIsBrighterThanTheUnlitOne) {
  for (const char* edition : {"quillonHX", "quillon"}) {
    SCOPED_TRACE(edition);
    const double lit = meanLuminance(renderedImage(edition, 12151).pixels.get());
    const double unlit = meanLuminance(renderedImage(edition, 12153).pixels.get());
    EXPECT_GT(lit, unlit * 1.5);
  }
}

}  // namespace
