/*
 * Checks offscreen drawing by reading single pixels back from the context's bitmap through
 * pixelOf. Coordinates given to a context are moved by its origin, cut by its clip and multiplied
 * by its scale factor on their way to pixels. The objects are reference counted: create hands over
 * one reference, which forget gives back.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
Color pixelOf(Bitmap* b, uint32_t x, uint32_t y) {
  PixelAccess* p = PixelAccess::create(b);
  Color c{};
  p->setPosition(x, y);
  p->getColor(c);
  p->forget();
  return c;
}
const Color kFill{0, 0, 255, 255};
const Color kNone{0, 0, 0, 0};
}  // namespace

TEST(Offscreen, OriginMovesEveryOperation) {
  OffscreenContext* o = OffscreenContext::create(nullptr, 50, 50);
  ASSERT_NE(o, nullptr);
  o->setDrawMode(kAliasing);
  o->setFillColor(kFill);
  o->setFrameColor(kFill);
  o->setOrigin({10, 20});
  o->drawRect({0, 0, 5, 5}, kDrawFilled);
  const Point tri[] = {{30, 0}, {35, 0}, {35, 5}, {30, 5}};
  o->drawPolygon(tri, 4, kDrawFilled);
  o->setClipRect({0, 0, 20, 20});
  Rect clip;
  EXPECT_EQ(o->getClipRect(clip), (Rect{0, 0, 20, 20})) << "answered in the moved coordinates";
  o->endDraw();
  EXPECT_EQ(pixelOf(o->getBitmap(), 12, 22), kFill);
  EXPECT_EQ(pixelOf(o->getBitmap(), 2, 2), kNone);
  EXPECT_EQ(pixelOf(o->getBitmap(), 42, 22), kFill) << "polygons move too";
  // With the origin 10,20 added this covers the whole 50 x 50 bitmap, so only the clip can hold it
  // back. The clip {0, 0, 20, 20} means pixels 10 to 30 by 20 to 40, and it outlasts endDraw.
  o->drawRect({-10, -20, 40, 30}, kDrawFilled);
  o->endDraw();
  EXPECT_EQ(pixelOf(o->getBitmap(), 29, 39), kFill);
  EXPECT_EQ(pixelOf(o->getBitmap(), 31, 39), kNone);
  EXPECT_EQ(pixelOf(o->getBitmap(), 9, 25), kNone);
  o->forget();
}

TEST(Offscreen, TooSmallGivesNothing) {
  EXPECT_EQ(OffscreenContext::create(nullptr, 0.5, 10), nullptr);
  EXPECT_EQ(OffscreenContext::create(nullptr, 10, 0), nullptr);
  OffscreenContext* o = OffscreenContext::create(nullptr, 1, 1);
  ASSERT_NE(o, nullptr);
  o->forget();
}

TEST(Offscreen, CopyToDrawsTheImageIntoAnotherContextAndTheBitmapOutlivesIt) {
  OffscreenContext* source = OffscreenContext::create(nullptr, 10, 10);
  source->setFillColor(kFill);
  source->drawRect({0, 0, 10, 10}, kDrawFilled);
  OffscreenContext* target = OffscreenContext::create(nullptr, 30, 30);
  source->copyTo(*target, {20, 20, 30, 30});
  target->endDraw();
  EXPECT_EQ(pixelOf(target->getBitmap(), 25, 25), kFill);
  EXPECT_EQ(pixelOf(target->getBitmap(), 15, 15), kNone);
  Bitmap* kept = source->getBitmap();
  // The bitmap is held by source, so the test needs its own reference before it releases source.
  kept->remember();
  source->forget();
  EXPECT_EQ(kept->getWidth(), 10);
  EXPECT_EQ(pixelOf(kept, 5, 5), kFill);
  kept->forget();
  target->forget();
}

TEST(Offscreen, ScaleFactorGivesMorePixelsPerUnit) {
  OffscreenContext* o = OffscreenContext::create(nullptr, 10, 10, 2.0);
  o->setFillColor(kFill);
  // Units 5 to 10 become pixels 10 to 20, so pixel 11 is filled and pixel 9 is not.
  o->drawRect({5, 5, 10, 10}, kDrawFilled);
  o->endDraw();
  EXPECT_EQ(o->getBitmap()->getPixelWidth(), 20);
  EXPECT_EQ(o->getBitmap()->getWidth(), 10);
  EXPECT_EQ(pixelOf(o->getBitmap(), 11, 11), kFill);
  EXPECT_EQ(pixelOf(o->getBitmap(), 9, 9), kNone);
  o->forget();
}
