/*
 * Counts live objects before and after views are built and dropped, so a view that stays behind
 * shows as a difference. Views go by two routes: closing a frame takes its whole view tree along,
 * and the last forget on an unattached view deletes it with its children. Each test compares with
 * its own starting count.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

TEST(ViewsAreReleasedExactlyOnce, OpeningAndClosingFramesWithViewsLeavesNoView) {
  ManualClock clock;
  RunLoop::get().setClock(&clock);
  const int before = LiveCount::value();
  for (int round = 0; round < 25; ++round) {
    auto* frame = new Frame({0, 0, 120, 80});
    ASSERT_TRUE(frame->open(nullptr, PlatformType::kHeadless));
    auto* box = new ViewContainer({0, 0, 100, 60});
    auto* kept = new ColorView({0, 0, 10, 10}, {1, 2, 3, 255});
    box->addView(kept);
    box->addView(new RecordingView({20, 0, 40, 20}));
    frame->addView(box);
    // Removed without release, then added again: still only one owner.
    box->removeView(kept, false);
    box->addView(kept);
    frame->platformMouseMoved({25, 5}, 0);  // hover references must be dropped too
    frame->platformMouseDown({25, 5}, Buttons::kLeft);
    auto* menu = new OptionMenu({50, 0, 90, 20});
    menu->addEntry("a");
    frame->addView(menu);
    menu->popup();  // an open popup goes with its frame
    // Frame, box, kept, the recording view and the menu are all alive here, yet the count rises by
    // two, so not every class is counted.
    EXPECT_EQ(LiveCount::value(), before + 2);
    frame->close();
    EXPECT_EQ(LiveCount::value(), before);
  }
  // The loop holds the address of a local, so it is cleared before clock goes out of scope.
  RunLoop::get().setClock(nullptr);
}

TEST(ViewsAreReleasedExactlyOnce, ReferenceCountDeletesAtZero) {
  const int before = LiveCount::value();
  auto* view = new ColorView({0, 0, 1, 1}, {});
  view->remember();
  EXPECT_EQ(view->getNbReference(), 2);
  view->forget();
  EXPECT_EQ(LiveCount::value(), before + 1);
  view->forget();
  EXPECT_EQ(LiveCount::value(), before);
}

TEST(ViewsAreReleasedExactlyOnce, ContainerNeverAttachedReleasesItsChildren) {
  const int before = LiveCount::value();
  auto* box = new ViewContainer({0, 0, 10, 10});
  box->addView(new ColorView({0, 0, 1, 1}, {}));
  box->addView(new ColorView({0, 0, 1, 1}, {}));
  EXPECT_FALSE(box->isAttached());
  box->forget();
  EXPECT_EQ(LiveCount::value(), before);
}
