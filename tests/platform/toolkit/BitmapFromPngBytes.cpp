/*
 * Checks how Bitmap loads PNG bytes, relates pixels to logical units, draws a part of itself, and
 * lets PixelAccess read and change pixels. The PNGs are made in memory with cairo, so the expected
 * colours are known exactly. Drawing tests follow a fixed order: draw into an OffscreenContext,
 * call endDraw, then open a PixelAccess on its bitmap. Contexts and accessors are reference
 * counted and released with forget.
 */
#include <cairo.h>

#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
// Write callback for cairo, which may deliver the PNG in several pieces; each is appended to the
// vector passed as closure. Any status but success would stop the writing.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::vector<unsigned char>*>(closure)->insert(static_cast<std::vector<unsigned char>*>(closure)->end(),
                                                            data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// A PNG film strip of `frames` frames stacked vertically, each w x h pixels in its own colour.
std::vector<unsigned char> filmStripPng(int w, int h, const std::vector<Color>& frames) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h * static_cast<int>(frames.size()));
  cairo_t* cr = cairo_create(s);
  for (size_t i = 0; i < frames.size(); ++i) {
    const Color& c = frames[i];
    // cairo takes straight components from 0 to 1 and does the alpha multiplication itself.
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    cairo_rectangle(cr, 0, static_cast<double>(i) * h, w, h);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  std::vector<unsigned char> bytes;
  cairo_surface_write_to_png_stream(s, appendBytes, &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

const Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
}  // namespace

TEST(BitmapFromPng, LogicalSizeIsHalfThePixelsAtScaleTwo) {
  // Three frames of 20 rows make 60 pixel rows, which is 30 logical units at the default scale of
  // 2.
  const auto png = filmStripPng(40, 20, {kRed, kGreen, kBlue});
  Bitmap b;
  ASSERT_TRUE(b.loadPng(png.data(), png.size()));
  EXPECT_EQ(b.getPixelWidth(), 40);
  EXPECT_EQ(b.getPixelHeight(), 60);
  EXPECT_EQ(b.getWidth(), 20);
  EXPECT_EQ(b.getHeight(), 30);
}

TEST(BitmapFromPng, BytesThatAreNoPngGiveNoImage) {
  const unsigned char junk[] = "definitely not a png file at all";
  auto png = filmStripPng(4, 4, {kRed});
  Bitmap b;
  EXPECT_FALSE(b.loadPng(junk, sizeof junk));
  EXPECT_FALSE(b.hasImage());
  // The first half of a valid file still has a proper signature, so this reaches further into
  // decoding than the junk does.
  EXPECT_FALSE(b.loadPng(png.data(), png.size() / 2)) << "a cut-off file";
  EXPECT_FALSE(b.loadPng(nullptr, 100));
  EXPECT_EQ(b.getWidth(), 0);
  // Without an image there are no pixels to access, and create answers null.
  EXPECT_EQ(PixelAccess::create(&b), nullptr);
}

TEST(BitmapFromPng, FilmStripOffsetPicksTheFrame) {
  const auto png = filmStripPng(40, 20, {kRed, kGreen, kBlue});  // frames 20 x 10 logical
  Bitmap strip;
  ASSERT_TRUE(strip.loadPng(png.data(), png.size()));
  for (int frameIndex = 0; frameIndex < 3; ++frameIndex) {
    OffscreenContext* o = OffscreenContext::create(nullptr, 40, 30);
    // The offset is in logical units: 10 per frame equals 20 pixel rows of the strip. Frame 2
    // therefore starts at offset 20, pixel row 40.
    strip.draw(*o, {10, 10, 30, 20}, {0, 10.0 * frameIndex});
    o->endDraw();
    PixelAccess* p = PixelAccess::create(o->getBitmap());
    Color inside, below;
    // The off-screen bitmap has one pixel per unit. (20, 15) is the middle of the destination and
    // (20, 25) lies five rows below its lower edge.
    p->setPosition(20, 15);
    p->getColor(inside);
    p->setPosition(20, 25);
    p->getColor(below);
    EXPECT_EQ(inside, (std::vector<Color>{kRed, kGreen, kBlue}[frameIndex])) << frameIndex;
    EXPECT_EQ(below.alpha, 0) << "nothing outside the destination";
    p->forget();
    o->forget();
  }
}

TEST(BitmapFromPng, DrawnWithOpacity) {
  const auto png = filmStripPng(4, 4, {kRed});
  Bitmap b;
  ASSERT_TRUE(b.loadPng(png.data(), png.size()));
  OffscreenContext* o = OffscreenContext::create(nullptr, 2, 2);
  // Four pixels at scale 2 are two logical units, so the image fills the context. Half of 255 is
  // 127.5, hence the tolerance of 1 around 128.
  b.draw(*o, {0, 0, 2, 2}, {}, 0.5f);
  o->endDraw();
  PixelAccess* p = PixelAccess::create(o->getBitmap());
  Color c;
  p->getColor(c);
  EXPECT_NEAR(c.alpha, 128, 1);
  p->forget();
  o->forget();
}

TEST(PixelAccessOfBitmap, PositionsStepsAndColours) {
  const auto png = filmStripPng(3, 2, {kRed});
  auto* b = new Bitmap();
  ASSERT_TRUE(b->loadPng(png.data(), png.size()));
  PixelAccess* p = PixelAccess::create(b);
  ASSERT_NE(p, nullptr);
  b->forget();  // the accessor keeps the bitmap alive
  // The image is 3 x 2 pixels, so (2, 1) is the last valid position.
  EXPECT_TRUE(p->setPosition(2, 1));
  EXPECT_FALSE(p->setPosition(3, 0)) << "x equal to the width";
  EXPECT_FALSE(p->setPosition(0, 2));
  EXPECT_EQ(p->getX(), 2u) << "a refused position does not move";
  EXPECT_FALSE(p->next()) << "last pixel";
  EXPECT_TRUE(p->setPosition(2, 0));
  // Stepping past the end of a row goes on at the start of the next one, from (2, 0) to (0, 1),
  // and previous takes the same way back.
  EXPECT_TRUE(p->next());
  EXPECT_EQ(p->getX(), 0u);
  EXPECT_EQ(p->getY(), 1u);
  EXPECT_TRUE(p->previous());
  EXPECT_EQ(p->getX(), 2u);
  EXPECT_EQ(p->getY(), 0u);
  p->setPosition(0, 0);
  EXPECT_FALSE(p->previous());
  Color c;
  p->getColor(c);
  EXPECT_EQ(c, kRed);
  p->setColor({10, 20, 30, 255});
  p->getColor(c);
  EXPECT_EQ(c, (Color{10, 20, 30, 255}));
  p->forget();
}

TEST(PixelAccessOfBitmap, PremultipliedOrStraightColours) {
  Bitmap b;
  b.setEmptyImage(1, 1);
  // With false, colours are converted on the way in and out. Red 200 at alpha 128 is stored as
  // about 100 (200 * 128 / 255), and rounding on the way back explains the tolerance of 2.
  PixelAccess* straight = PixelAccess::create(&b, false);
  straight->setColor({200, 100, 0, 128});
  Color c;
  straight->getColor(c);
  EXPECT_NEAR(c.red, 200, 2);
  EXPECT_EQ(c.alpha, 128);
  straight->forget();
  PixelAccess* stored = PixelAccess::create(&b, true);
  stored->getColor(c);
  EXPECT_NEAR(c.red, 100, 1) << "premultiplied by alpha";
  // Red 250 exceeds alpha 100, which a premultiplied pixel cannot hold, so it is cut to 100.
  stored->setColor({250, 0, 0, 100});
  stored->getColor(c);
  EXPECT_EQ(c.red, 100) << "a stored component never exceeds alpha";
  stored->forget();
}

TEST(PixelAccessOfBitmap, EditedPixelsAreDrawn) {
  Bitmap b;
  // At scale 1 the two pixels cover two logical units, so bitmap and context match pixel for
  // pixel.
  b.setEmptyImage(2, 2, 1.0);
  PixelAccess* p = PixelAccess::create(&b);
  // A new accessor starts at (0, 0), so just this pixel is edited, and the check below reads the
  // same one.
  p->setColor({0, 255, 0, 255});
  p->forget();
  OffscreenContext* o = OffscreenContext::create(nullptr, 2, 2);
  b.draw(*o, {0, 0, 2, 2});
  o->endDraw();
  PixelAccess* check = PixelAccess::create(o->getBitmap());
  Color c;
  check->getColor(c);
  EXPECT_EQ(c, kGreen);
  check->forget();
  o->forget();
}

TEST(BitmapFromPng, EmptyImageHasTheGivenLogicalSizeAndIsTransparent) {
  Bitmap b;
  // The arguments are pixels; the default scale of 2 halves them to 200 x 175.
  b.setEmptyImage(400, 350);
  EXPECT_EQ(b.getWidth(), 200);
  EXPECT_EQ(b.getHeight(), 175);
  PixelAccess* p = PixelAccess::create(&b);
  // Starts out non-zero, so the zeros expected below must come from getColor.
  Color c{9, 9, 9, 9};
  p->setPosition(399, 349);
  p->getColor(c);
  EXPECT_EQ(c, (Color{0, 0, 0, 0}));
  p->forget();
}
