/*
 * Bitmaps named by a number are decoded from embedded data here, and the tests check their
 * reported size, the moment of decoding and what a draw leaves behind. The constants choose the
 * picture; a test that draws paints into a Surface and compares single pixels read back with
 * sameColor. Decoding waits for a size query or a draw, so tests that look at imageSurface() make
 * one of those calls first.
 */
#include <gtest/gtest.h>

#include "CKRVBitmap.h"
#include "GuiProbes.h"

namespace {

constexpr uint32_t kPlate = 100;   // 20 x 10 pixels, one colour
constexpr uint32_t kStrip = 101;   // three 8 x 8 frames stacked: red, green, blue
constexpr uint32_t kBroken = 103;  // not a PNG

const krvtk::Color kRed{220, 20, 20, 255};
const krvtk::Color kGreen{20, 200, 40, 255};
const krvtk::Color kBlue{30, 40, 210, 255};
const krvtk::Color kClear{0, 0, 0, 0};

TEST(EmbeddedImages, LogicalSizeIsHalfTheStoredPixels) {
  CKRVBitmap plate(kPlate);
  EXPECT_DOUBLE_EQ(plate.getWidth(), 10.0);
  EXPECT_DOUBLE_EQ(plate.getHeight(), 5.0);
  EXPECT_EQ(plate.getPixelWidth(), 20);
}

TEST(EmbeddedImages, MissingIdGivesTheEmptyImage) {
  for (uint32_t id : {0u, 12345u, 0xfffffffeu}) {
    CKRVBitmap missing(id);
    // An unknown id reports 200 x 175, unlike undecodable data, which reports 0 x 0 further down.
    EXPECT_DOUBLE_EQ(missing.getWidth(), 200.0) << id;
    EXPECT_DOUBLE_EQ(missing.getHeight(), 175.0) << id;
  }
  Surface surface(20, 20);
  // Filled beforehand so that an empty image that painted something would change the probed pixel.
  surface->setFillColor(kBlue);
  surface->drawRect({0, 0, 20, 20}, krvtk::kDrawFilled);
  CKRVBitmap missing(0);
  missing.draw(*surface, {0, 0, 20, 20});
  EXPECT_TRUE(sameColor(surface.pixel(10, 10), kBlue));
}

TEST(EmbeddedImages, DecodesOnFirstUseAndOnlyOnce) {
  CKRVBitmap strip(kStrip);
  EXPECT_FALSE(strip.isLoaded());
  EXPECT_FALSE(strip.hasImage());

  Surface surface(10, 10);
  strip.draw(*surface, {0, 0, 4, 4});
  ASSERT_TRUE(strip.isLoaded());
  ASSERT_TRUE(strip.hasImage());
  // The same address after another draw and a size query shows that neither decoded again.
  const auto* decoded = strip.imageSurface();
  strip.draw(*surface, {0, 0, 4, 4});
  strip.getWidth();
  EXPECT_EQ(strip.imageSurface(), decoded);
}

TEST(EmbeddedImages, TwoBitmapsOfOneIdDecodeTheirOwnCopies) {
  CKRVBitmap a(kPlate), b(kPlate);
  a.getWidth();
  b.getWidth();
  EXPECT_NE(a.imageSurface(), b.imageSurface());
}

TEST(EmbeddedImages, UndecodableFileIsLoadedWithoutImage) {
  CKRVBitmap broken(kBroken);
  EXPECT_DOUBLE_EQ(broken.getWidth(), 0.0);
  EXPECT_DOUBLE_EQ(broken.getHeight(), 0.0);
  EXPECT_TRUE(broken.isLoaded());
  Surface surface(10, 10);
  broken.draw(*surface, {0, 0, 10, 10});
  EXPECT_TRUE(sameColor(surface.pixel(5, 5), kClear));
}

TEST(EmbeddedImages, FilmStripOffsetSelectsTheFrame) {
  struct Case {
    double offsetY;
    krvtk::Color expected;
  };
  // Offsets count logical units: a frame of 8 stored pixels is 4 units high, so offset 4 starts at
  // green and 8 at blue.
  for (const Case& c : {Case{0, kRed}, Case{4, kGreen}, Case{8, kBlue}}) {
    Surface surface(10, 10);
    CKRVBitmap strip(kStrip);
    strip.draw(*surface, {2, 2, 6, 6}, {0, c.offsetY});
    EXPECT_TRUE(sameColor(surface.pixel(4, 4), c.expected)) << c.offsetY;
    // The rest of the strip stays outside the destination.
    EXPECT_TRUE(sameColor(surface.pixel(4, 7), kClear)) << c.offsetY;
  }
}

TEST(EmbeddedImages, DrawOutsideTheClipDrawsNothingAndKeepsTheClip) {
  Surface surface(20, 20);
  surface->setClipRect({0, 0, 10, 10});
  CKRVBitmap plate(kPlate);
  // Placed at 12,12 the 10 x 5 plate would cover the probed pixel 15,14 if the draw replaced the
  // clip instead of narrowing it.
  plate.draw(*surface, {12, 12, 20, 20});
  krvtk::Rect clip;
  surface->getClipRect(clip);
  EXPECT_EQ(clip, (krvtk::Rect{0, 0, 10, 10}));
  EXPECT_TRUE(sameColor(surface.pixel(15, 14), kClear));
}

}  // namespace
