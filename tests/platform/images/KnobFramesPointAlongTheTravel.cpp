// Frame i of a knob strip shows value i / (frames - 1), frames counted down
// each column first; the pointer sweeps 270 degrees from half past seven
// (value 0) through the top to half past four (value 1). The mastering
// edition's two small reversed knobs run the other way round.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "ExpectedImages.h"
#include "RenderedImages.h"

namespace {

struct KnobCase {
  const char* edition;
  uint32_t id;
  bool reversed;
};

const KnobCase kKnobs[] = {
    {"quillonHX", 12171, false}, {"quillonHX", 12172, false}, {"quillonHX", 12173, false}, {"quillonHX", 12176, false},
    {"quillonHX", 12177, false}, {"quillonHX", 12178, false}, {"quillonHX", 12179, false}, {"quillonHX", 12181, false},
    {"quillonHX", 12180, true},  {"quillonHX", 12182, true},  {"quillon", 12130, false},   {"quillon", 12139, false},
    {"quillon", 12171, false},   {"quillon", 12173, false},   {"quillon", 12177, false},   {"quillon", 12181, false},
};

// Throws for an id the edition does not list, so a stale row in kKnobs fails its test instead of
// checking an empty layout.
ExpectedImage expectedFor(const KnobCase& knob) {
  for (const ExpectedImage& e : expectedImages(knob.edition))
    if (e.id == knob.id) return e;
  throw std::runtime_error("unlisted knob");
}

// Accepts only bright, nearly opaque pixels. Colours are premultiplied, so the alpha floor also
// keeps out faint edge pixels.
bool isPointerPixel(uint32_t argb) {
  const unsigned a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  return a > 230 && r > 200 && g > 190 && b > 160;
}

// Direction of the pointer in a cell, clockwise from the top, in degrees; NaN when none is seen.
double pointerAngle(cairo_surface_t* strip, int left, int top, int width, int height) {
  // Averages the offsets of all pointer pixels from the cell's centre; the direction of that mean
  // is the pointer's direction.
  double sumX = 0, sumY = 0;
  int count = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if (isPointerPixel(pixelAt(strip, x, y))) {
        // The half pixel measures from the pixel's middle, so a pointer straight up averages to a
        // sumX of 0 and not to a slight lean.
        sumX += x + 0.5 - (left + width * 0.5);
        sumY += y + 0.5 - (top + height * 0.5);
        ++count;
      }
  if (count == 0) return std::nan("");
  // Image y grows downwards, hence the minus; with x as the first argument the angle is 0 at the
  // top and 90 at the right. The travel ends at -135 and 135, well away from the jump at 180.
  return std::atan2(sumX / count, -sumY / count) * 180.0 / M_PI;
}

bool cellIsClear(cairo_surface_t* strip, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if (pixelAt(strip, x, y) >> 24) return false;
  return true;
}

void PrintTo(const KnobCase& knob, std::ostream* os) {
  *os << knob.edition << ' ' << knob.id << (knob.reversed ? " reversed" : "");
}

class KnobStrip : public testing::TestWithParam<KnobCase> {};

TEST_P(KnobStrip, EveryFramePointsAtItsValue) {
  const KnobCase knob = GetParam();
  const ExpectedImage layout = expectedFor(knob);
  cairo_surface_t* strip = renderedImage(knob.edition, knob.id).pixels.get();
  // Rows are rounded up, and the cell of frame i follows from them: column i / rows, row i % rows.
  // With 31 rows, frame 40 sits in column 1, row 9.
  const int rows = (layout.frames + layout.columns - 1) / layout.columns;
  const int w = 2 * layout.frameWidth, h = 2 * layout.frameHeight;
  for (int i = 0; i < layout.frames; ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    // Needs at least two frames, as a single one would divide zero by zero.
    double position = static_cast<double>(i) / (layout.frames - 1);
    if (knob.reversed) position = 1.0 - position;
    // Maps 0 to -135, 0.5 to 0 and 1 to 135 degrees; a reversed knob therefore starts at 135.
    const double expected = (position - 0.5) * 270.0;
    const double seen = pointerAngle(strip, (i / rows) * w, (i % rows) * h, w, h);
    ASSERT_FALSE(std::isnan(seen));
    // The tolerance allows for a direction averaged from whole pixels.
    EXPECT_NEAR(seen, expected, 4.0);
  }
}

TEST_P(KnobStrip, CellsBeyondTheLastFrameStayClear) {
  const KnobCase knob = GetParam();
  const ExpectedImage layout = expectedFor(knob);
  cairo_surface_t* strip = renderedImage(knob.edition, knob.id).pixels.get();
  const int rows = (layout.frames + layout.columns - 1) / layout.columns;
  const int w = 2 * layout.frameWidth, h = 2 * layout.frameHeight;
  // Runs only when the frames do not fill the grid: 5 frames in 2 columns make 3 rows and 6 cells,
  // so cell 5, at column 1, row 2, must be transparent.
  for (int i = layout.frames; i < rows * layout.columns; ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i);
    EXPECT_TRUE(cellIsClear(strip, (i / rows) * w, (i % rows) * h, w, h));
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, KnobStrip, testing::ValuesIn(kKnobs), CaseNames());

}  // namespace
