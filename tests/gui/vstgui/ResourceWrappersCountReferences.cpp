/*
 * Checks who owns the bitmap, pixel access and font wrappers and what they answer. A bitmap
 * wrapper belongs to its creator: forget() does not destroy it, delete does. Pixel access and font
 * wrappers start with one reference, pass remember() and forget() on to the toolkit object they
 * wrap, and go away at the last forget(). Wrappers with nothing inside answer zero, null or false.
 */
#include <gtest/gtest.h>

#include "CKRVBitmap.h"
#include "CKRVBitmapPixelAccessWrapper.h"
#include "CKRVBitmapWrapper.h"
#include "CKRVFontWrapper.h"
#include "GuiProbes.h"
#include "KRVImageFactory.h"

namespace {

using Halcyra::CKRVBitmapPixelAccessWrapper;
using Halcyra::CKRVBitmapWrapper;
using Halcyra::CKRVFontWrapper;

constexpr uint32_t kPlate = 100;     // 20 x 10 pixels
constexpr uint32_t kGradient = 102;  // 6 x 8 pixels, pixel (x, y) = (10x, 10y, 0, 255)

TEST(BitmapWrapper, EmptyWrapperAnswersNeutralValues) {
  CKRVBitmapWrapper empty(CKRVBitmapWrapper::kNoImageId);
  EXPECT_DOUBLE_EQ(empty.getWidth(), 0.0);
  EXPECT_DOUBLE_EQ(empty.getHeight(), 0.0);
  EXPECT_EQ(empty.createPixelAccess(), nullptr);
  EXPECT_EQ(empty.getToolkitBitmap(), nullptr);
}

TEST(BitmapWrapper, SurvivesForgetUntilItsOwnerDeletesIt) {
  auto* wrapper = new CKRVBitmapWrapper(kPlate);
  krvtk::Bitmap* bitmap = wrapper->getToolkitBitmap();
  for (int i = 0; i < 5; ++i) wrapper->forget();
  // The plate is 20 pixels wide and still measures 10, so this width is not a pixel count.
  EXPECT_DOUBLE_EQ(wrapper->getWidth(), 10.0);
  // The one reference is the wrapper's own; the five forget() calls did not touch it.
  EXPECT_EQ(bitmap->getNbReference(), 1);
  delete wrapper;  // the bitmap goes with it (LeakSanitizer checks)
}

TEST(BitmapWrapper, ViewBackgroundKeepsTheBitmapAfterTheWrapper) {
  auto* wrapper = new CKRVBitmapWrapper(kPlate);
  auto* container = new krvtk::ViewContainer({0, 0, 10, 10});
  // The container takes its own reference here, which is why the bitmap outlives the wrapper
  // deleted on the next line.
  container->setBackground(wrapper->getToolkitBitmap());
  delete wrapper;
  ASSERT_NE(container->getBackground(), nullptr);
  EXPECT_DOUBLE_EQ(container->getBackground()->getWidth(), 10.0);
  container->forget();
}

TEST(ImageFactory, MakesAnEmbeddedImageAndNothingForAnIdTheTableLacks) {
  KRVBitmap* plate = krvCreateImage(kPlate);
  ASSERT_NE(plate, nullptr);
  EXPECT_DOUBLE_EQ(plate->getWidth(), 10.0);
  EXPECT_NE(CKRVBitmapWrapper::toolkitBitmapOf(plate), nullptr);
  // The caller owns the image krvCreateImage returns and has to delete it.
  delete plate;
  EXPECT_EQ(krvCreateImage(12128), nullptr) << "an id of another edition's table";
  EXPECT_EQ(krvCreateImage(CKRVBitmapWrapper::kNoImageId), nullptr);
}

TEST(PixelAccess, DecodesAnImageNeverDrawnOrMeasured) {
  CKRVBitmapWrapper wrapper(kGradient);
  KRVBitmapPixelAcces* access = wrapper.createPixelAccess();
  ASSERT_NE(access, nullptr);
  EXPECT_TRUE(access->setPosition(0, 0));
  access->forget();
}

TEST(PixelAccess, PositionsAreImagePixels) {
  CKRVBitmapWrapper wrapper(kGradient);
  KRVBitmapPixelAcces* access = wrapper.createPixelAccess();
  ASSERT_NE(access, nullptr);

  EXPECT_TRUE(access->setPosition(3, 5));
  EXPECT_EQ(access->getX(), 3u);
  EXPECT_EQ(access->getY(), 5u);
  KRVColor c;
  access->getColor(c);
  // Pixel (3, 5) of the gradient holds red 10 * 3 = 30 and green 10 * 5 = 50.
  EXPECT_EQ(c.red, 30);
  EXPECT_EQ(c.green, 50);
  EXPECT_EQ(c.alpha, 255);

  struct Case {
    uint32_t x, y;
    bool inside;
  };
  for (const Case& k : {Case{5, 0, true}, Case{6, 0, false}, Case{0, 7, true}, Case{0, 8, false}}) {
    // Start from a known place, so that a refused move can be told from one that went somewhere.
    access->setPosition(1, 1);
    EXPECT_EQ(access->setPosition(k.x, k.y), k.inside) << k.x << "," << k.y;
    if (!k.inside) {
      EXPECT_EQ(access->getX(), 1u) << "a refused position does not move";
    }
  }
  access->forget();
}

TEST(PixelAccess, WalksRowsAndWritesColours) {
  CKRVBitmapWrapper wrapper(kGradient);
  KRVBitmapPixelAcces* access = wrapper.createPixelAccess();
  ASSERT_TRUE(access->setPosition(5, 0));
  // The image is 6 pixels wide, so x = 5 ends the row: next() goes on to (0, 1) and previous()
  // returns to (5, 0).
  EXPECT_TRUE(access->next());
  EXPECT_EQ(access->getX(), 0u);
  EXPECT_EQ(access->getY(), 1u);
  EXPECT_TRUE(access->previous());
  EXPECT_EQ(access->getX(), 5u);
  // The walk stops at both ends of the image, (0, 0) and (5, 7), and does not wrap round.
  access->setPosition(0, 0);
  EXPECT_FALSE(access->previous());
  access->setPosition(5, 7);
  EXPECT_FALSE(access->next());

  // The colour is written and read back with no move in between, so both calls address the same
  // pixel.
  access->setColor({1, 2, 3, 255});
  KRVColor back;
  access->getColor(back);
  EXPECT_EQ(back.red, 1);
  EXPECT_EQ(back.green, 2);
  EXPECT_EQ(back.blue, 3);
  access->forget();
}

TEST(PixelAccess, CountsInStepWithTheToolkitAccessor) {
  CKRVBitmapWrapper wrapper(kGradient);
  auto* access = static_cast<CKRVBitmapPixelAccessWrapper*>(wrapper.createPixelAccess());
  krvtk::PixelAccess* inner = access->getToolkitAccessor();
  inner->remember();  // our own, to watch the count
  access->remember();
  access->remember();
  EXPECT_EQ(access->getCount(), 3);
  // One reference from the wrapper, one of our own and two passed on by remember() make 4.
  EXPECT_EQ(inner->getNbReference(), 4);
  access->forget();
  access->forget();
  EXPECT_EQ(inner->getNbReference(), 2);
  access->forget();  // the wrapper goes here
  // Only our own reference is left. It kept the accessor alive for this check, while access itself
  // must not be used any more.
  EXPECT_EQ(inner->getNbReference(), 1);
  inner->forget();
}

TEST(PixelAccess, AccessorWithoutPixelsAnswersNeutralValues) {
  auto* access = new CKRVBitmapPixelAccessWrapper(nullptr);
  EXPECT_FALSE(access->setPosition(0, 0));
  EXPECT_FALSE(access->next());
  EXPECT_FALSE(access->previous());
  EXPECT_EQ(access->getX(), 0u);
  KRVColor c{9, 9, 9, 9};
  // With no pixel to read, getColor leaves the caller's colour as it was.
  access->getColor(c);
  EXPECT_EQ(c.red, 9);
  access->forget();
}

TEST(FontWrapper, CountsInStepWithItsDescription) {
  auto* font = new CKRVFontWrapper("Arial", 12);
  EXPECT_STREQ(font->getName(), "Arial");
  EXPECT_DOUBLE_EQ(font->getSize(), 12.0);
  krvtk::FontDesc* desc = font->getFontDesc();
  desc->remember();  // our own, to watch the count

  font->remember();
  font->remember();
  // The wrapper's reference, our own and the two passed on add up to 4.
  EXPECT_EQ(desc->getNbReference(), 4);
  font->forget();
  font->forget();
  EXPECT_EQ(font->getCount(), 1);
  EXPECT_EQ(desc->getNbReference(), 2);
  font->forget();  // the wrapper goes here, with its reference
  EXPECT_EQ(desc->getNbReference(), 1);
  desc->forget();
}

TEST(FontWrapper, SameFamilyAndSizeGiveIndependentObjects) {
  auto* a = new CKRVFontWrapper("Arial", 10);
  auto* b = new CKRVFontWrapper("Arial", 10);
  // Descriptions are not shared between equal fonts, so releasing a cannot take b's away.
  EXPECT_NE(a->getFontDesc(), b->getFontDesc());
  a->forget();
  EXPECT_STREQ(b->getName(), "Arial");
  b->forget();
}

TEST(FontWrapper, FontWithoutNameAnswersNeutralValues) {
  auto* font = new CKRVFontWrapper(nullptr, 12);
  EXPECT_EQ(font->getName(), nullptr);
  // Without a name there is no description, and the size given to the constructor is not reported
  // either.
  EXPECT_DOUBLE_EQ(font->getSize(), 0.0);
  EXPECT_EQ(CKRVFontWrapper::fontDescOf(font), nullptr);
  font->forget();
}

}  // namespace
