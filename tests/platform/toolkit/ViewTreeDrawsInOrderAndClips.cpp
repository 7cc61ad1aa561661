/*
 * Builds small view trees in a headless frame and reads single pixels to see what was painted
 * where. Children are painted in the order they were added, in their container's coordinates,
 * clipped to their rectangle and scaled by the frame's zoom. Reading a pixel takes in pending
 * repaints, so the tests change the tree and look at once without pumping the loop.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};
const Color kBlue{0, 0, 255, 255};
const Color kBlack{0, 0, 0, 255};
}  // namespace

using ViewTree = HeadlessFrameTest;

TEST_F(ViewTree, LaterChildDrawsOnTopAndEachIsClippedToItsRectangle) {
  // The bleed asks for {-20, -20, 90, 90}, so without the clip both 5,5 and 65,20 would be red.
  frame->addView(new ColorView({10, 10, 60, 60}, kRed, 30));  // bleeds 30 px around, must be cut off
  frame->addView(new ColorView({40, 40, 90, 90}, kGreen));
  EXPECT_EQ(pixel(20, 20), kRed);
  EXPECT_EQ(pixel(50, 50), kGreen) << "the later child is on top";
  EXPECT_EQ(pixel(5, 5), kBlack) << "the bleed outside the first child is clipped";
  EXPECT_EQ(pixel(65, 20), kBlack);
}

TEST_F(ViewTree, ChildrenUseTheirContainersCoordinatesAndBackground) {
  auto* box = new ViewContainer({100, 20, 180, 80});
  box->setBackgroundColor(kBlue);
  box->addView(new ColorView({0, 0, 10, 10}, kRed));
  frame->addView(box);
  EXPECT_EQ(pixel(105, 25), kRed) << "child at the container's top-left";
  EXPECT_EQ(pixel(150, 50), kBlue);
  EXPECT_EQ(pixel(95, 25), kBlack);
}

TEST_F(ViewTree, TransparentBackgroundDrawsNothingAndAlphaBlends) {
  auto* under = new ColorView({0, 0, 200, 100}, kRed);
  frame->addView(under);
  auto* clear = new ViewContainer({0, 0, 50, 50});
  clear->setBackgroundColor({0, 0, 255, 0});
  frame->addView(clear);
  auto* half = new ColorView({100, 0, 150, 50}, kBlue);
  half->setAlphaValue(0.5f);
  frame->addView(half);
  EXPECT_EQ(pixel(10, 10), kRed);
  const Color mixed = pixel(120, 10);
  // Half blue over full red gives 127.5 in both channels; the tolerance allows for rounding.
  EXPECT_NEAR(mixed.red, 128, 2);
  EXPECT_NEAR(mixed.blue, 128, 2);
}

TEST_F(ViewTree, RemovedWithoutReleaseCanBeAddedAgainAndDisappearsMeanwhile) {
  auto* view = new ColorView({0, 0, 20, 20}, kGreen);
  frame->addView(view);
  EXPECT_EQ(pixel(5, 5), kGreen);
  // With false the view's reference passes to the caller, so the pointer stays valid. Adding the
  // view again hands that reference back to the frame.
  ASSERT_TRUE(frame->removeView(view, false));
  EXPECT_EQ(view->getParentView(), nullptr);
  EXPECT_EQ(pixel(5, 5), kBlack) << "its area is repainted at once";
  ASSERT_TRUE(frame->addView(view));
  EXPECT_EQ(pixel(5, 5), kGreen);
}

TEST_F(ViewTree, AViewWithAParentIsNotAddedTwice) {
  auto* box = new ViewContainer({0, 0, 100, 100});
  frame->addView(box);
  auto* view = new ColorView({0, 0, 20, 20}, kGreen);
  ASSERT_TRUE(box->addView(view));
  EXPECT_FALSE(box->addView(view));
  EXPECT_FALSE(frame->addView(view));
  EXPECT_FALSE(box->addView(box)) << "not into itself";
  EXPECT_FALSE(box->addView(frame)) << "not its own ancestor";
  EXPECT_FALSE(box->addView(nullptr));
  EXPECT_EQ(box->getNbViews(), 1);
  // The flag lets the search go below the direct children: view sits in box, not in the frame
  // itself.
  EXPECT_TRUE(frame->isChild(view, true));
  EXPECT_FALSE(frame->isChild(view, false));
}

TEST_F(ViewTree, InvalidatedViewIsRepaintedAndHiddenViewIsNot) {
  auto* view = new ColorView({0, 0, 20, 20}, kGreen);
  frame->addView(view);
  EXPECT_EQ(pixel(5, 5), kGreen);
  view->color = kRed;
  // Writing the colour member tells the frame nothing, so the area has to be marked by hand.
  // setVisible below needs no such call.
  view->invalid();
  EXPECT_TRUE(frame->hasDirtyRegion());
  EXPECT_EQ(pixel(5, 5), kRed);
  view->setVisible(false);
  EXPECT_EQ(pixel(5, 5), kBlack);
}

TEST_F(ViewTree, ZoomScalesTheChildren) {
  frame->addView(new ColorView({10, 10, 20, 20}, kGreen));
  // The rectangle 10 to 20 becomes pixels 20 to 40, so 39 is still inside and 41 is not.
  frame->setZoom(2.0);
  EXPECT_EQ(pixel(25, 25), kGreen);
  EXPECT_EQ(pixel(39, 39), kGreen);
  EXPECT_EQ(pixel(41, 41), kBlack);
}

TEST_F(ViewTree, GetViewAtFindsTheTopmostAndDeepestView) {
  auto* box = new ViewContainer({100, 0, 200, 100});
  auto* inner = new ColorView({10, 10, 30, 30}, kRed);
  box->addView(inner);
  frame->addView(box);
  auto* top = new ColorView({0, 0, 50, 50}, kRed);
  frame->addView(top);
  EXPECT_EQ(frame->getViewAt({20, 20}), top);
  // In the frame inner covers 110 to 130 by 10 to 30, so 115,15 lies in both views, and without
  // the deep flag the search stops at the frame's direct child. A point that hits no child gives
  // null, not the frame.
  EXPECT_EQ(frame->getViewAt({115, 15}, false), box);
  EXPECT_EQ(frame->getViewAt({115, 15}, true), inner);
  EXPECT_EQ(frame->getViewAt({80, 80}, true), nullptr);
}

TEST_F(ViewTree, BackBufferIsWrittenAsPng) {
  frame->addView(new ColorView({0, 0, 20, 20}, kGreen));
  const std::string path = ::testing::TempDir() + "/toolkit_frame.png";
  ASSERT_TRUE(frame->writePng(path.c_str()));
  Bitmap check;
  FILE* f = fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<unsigned char> bytes(1 << 16);
  // Shrinks the buffer to the bytes actually read, so that loadPng gets the true length. The file
  // has to fit into the 64 KiB set aside.
  bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
  fclose(f);
  ASSERT_TRUE(check.loadPng(bytes.data(), bytes.size(), 1.0));
  EXPECT_EQ(check.getPixelWidth(), 200);
  EXPECT_EQ(check.getPixelHeight(), 100);
}

TEST_F(ViewTree, BackgroundBitmapIsDrawnAtItsLogicalSizeAndHeld) {
  auto* image = new Bitmap();
  image->setEmptyImage(40, 40);  // 20 x 20 logical
  PixelAccess* p = PixelAccess::create(image);
  // The access starts on the first pixel, so the colour is set before next() moves on; a plain
  // while loop would skip that pixel.
  do p->setColor(kGreen);
  while (p->next());
  p->forget();
  auto* box = new ViewContainer({0, 0, 100, 100});
  box->setBackground(image);
  image->forget();  // the container holds its own reference
  frame->addView(box);
  EXPECT_EQ(pixel(19, 19), kGreen);
  EXPECT_EQ(pixel(21, 21), kBlack);
  box->setBackground(nullptr);
  EXPECT_EQ(pixel(10, 10), kBlack);
}

TEST_F(ViewTree, ResizedFrameRepaintsItsNewArea) {
  // Larger than the frame, so the area gained by growing to 300 x 150 already has something to
  // paint.
  frame->addView(new ColorView({0, 0, 400, 400}, kRed));
  ASSERT_TRUE(frame->setSize(300, 150));
  EXPECT_EQ(frame->getBackBuffer()->getPixelWidth(), 300);
  EXPECT_EQ(pixel(290, 140), kRed);
  EXPECT_FALSE(frame->setSize(0, 10));
}
