/*
 * Feeds a headless frame the mouse calls that a window would make and checks which views received
 * what, as noted by RecordingView. A press that a view answers as handled captures the mouse:
 * moves and the release then go to that view wherever the pointer is. The capture ends with the
 * release of the button that began it, with a lost capture or with the opening of a modal view.
 * The remaining tests cover the search for the view under the pointer, enter and exit, polling,
 * zoom, focus and tooltips.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

using Mouse = HeadlessFrameTest;

TEST_F(Mouse, HandledPressCapturesMovesAndReleaseEvenOutsideTheWindow) {
  auto* box = new ViewContainer({50, 10, 150, 90});
  auto* view = new RecordingView({10, 10, 30, 30});
  box->addView(view);
  frame->addView(box);
  // The container starts at (50, 10), so (65, 25) becomes (15, 15), which lies inside the view.
  // Relative to the view itself it would be (5, 15 - 10). The later move to x = 400 becomes 350 in
  // the same way.
  frame->platformMouseDown({65, 25}, Buttons::kLeft);
  frame->platformMouseMoved({400, -50}, Buttons::kLeft);
  frame->platformMouseUp({400, -50}, Buttons::kLeft);
  ASSERT_EQ(view->count("down"), 1);
  EXPECT_EQ(view->last("down")->where.x, 15) << "points arrive in the container's coordinates";
  EXPECT_EQ(view->last("down")->where.y, 15);
  ASSERT_EQ(view->count("moved"), 1);
  EXPECT_EQ(view->last("moved")->where.x, 350);
  ASSERT_EQ(view->count("up"), 1);
  EXPECT_EQ(frame->getCapturedView(), nullptr);
}

TEST_F(Mouse, PressAnswersOtherThanHandledDoNotCapture) {
  for (MouseResult answer : {kMouseNotHandled, kMouseHandledNoMoreEvents, kMouseMoveHandledNoMoreEvents}) {
    auto* view = new RecordingView({0, 0, 40, 40}, answer);
    frame->addView(view);
    frame->platformMouseDown({5, 5}, Buttons::kLeft);
    // This point lies outside the view of 40 by 40, so the move and the release could reach it
    // only through a capture.
    frame->platformMouseMoved({300, 300}, Buttons::kLeft);
    frame->platformMouseUp({300, 300}, Buttons::kLeft);
    EXPECT_EQ(view->count("up"), 0) << "answer " << answer;
    EXPECT_EQ(view->count("moved"), 0) << "answer " << answer;
    frame->removeView(view);
  }
}

TEST_F(Mouse, ASecondButtonDuringAPressGoesNowhereAndOnlyTheFirstButtonsReleaseEndsIt) {
  const struct {
    const char* what;
    uint32_t first, second;
    bool secondReleasedFirst;
  } cases[] = {
      {"left drag, right click on another view", Buttons::kLeft, Buttons::kRight, true},
      {"left drag, right held past the left release", Buttons::kLeft, Buttons::kRight, false},
      {"right drag, left click", Buttons::kRight, Buttons::kLeft, true},
      {"left drag, middle click", Buttons::kLeft, Buttons::kMiddle, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* dragged = new RecordingView({0, 0, 50, 50});
    auto* other = new RecordingView({100, 0, 150, 50});
    frame->addView(dragged);
    frame->addView(other);
    frame->platformMouseDown({10, 10}, c.first);
    // The pointer is now over the other view, so only the capture keeps the following events away
    // from it.
    frame->platformMouseMoved({120, 10}, c.first);
    frame->platformMouseDown({120, 10}, c.second);
    EXPECT_EQ(frame->getCapturedView(), dragged);
    if (c.secondReleasedFirst) {
      frame->platformMouseUp({120, 10}, c.second);
      EXPECT_EQ(dragged->count("up"), 0) << "the other button's release does not end the press";
      frame->platformMouseMoved({125, 12}, c.first);
      EXPECT_EQ(dragged->count("moved"), 2) << "the drag goes on";
      frame->platformMouseUp({125, 12}, c.first);
    } else {
      // The first button ends the press, and the second release then arrives with nothing
      // captured. It must not reach the other view, although the pointer is over it.
      frame->platformMouseUp({120, 10}, c.first);
      frame->platformMouseUp({120, 10}, c.second);
    }
    EXPECT_EQ(dragged->count("down"), 1);
    ASSERT_EQ(dragged->count("up"), 1);
    // The release has to name the button that began the press, whichever others went down or up in
    // between.
    EXPECT_TRUE(dragged->last("up")->buttons & c.first);
    EXPECT_EQ(other->count("down") + other->count("up"), 0);
    EXPECT_EQ(frame->getCapturedView(), nullptr);
    // Would go nowhere if the frame still counted one of the two buttons as held.
    click({120, 10}, c.second);
    EXPECT_EQ(other->count("down"), 1) << "with nothing held the press goes to the view under the mouse";
    frame->removeView(dragged);
    frame->removeView(other);
  }
}

TEST_F(Mouse, LostCaptureReleasesTheButtonOfThePressThatHeldIt) {
  auto* view = new RecordingView({0, 0, 50, 50});
  frame->addView(view);
  frame->platformMouseDown({10, 10}, Buttons::kRight);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  // A lost capture names no button, so the frame has to remember that the right one began the
  // press. The left came second and was ignored.
  frame->platformCaptureLost();
  ASSERT_EQ(view->count("up"), 1);
  EXPECT_TRUE(view->last("up")->buttons & Buttons::kRight);
  EXPECT_EQ(frame->getCapturedView(), nullptr);
}

TEST_F(Mouse, HitViewThatIsNotTransparentEndsTheSearch) {
  auto* below = new RecordingView({0, 0, 100, 100});
  // Added last, so it lies on top. Although it answers that it did not handle the press, the view
  // below is still not asked, because transparency decides that and not the answer.
  auto* above = new RecordingView({0, 0, 50, 50}, kMouseNotHandled);
  frame->addView(below);
  frame->addView(above);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  EXPECT_EQ(above->count("down"), 1);
  EXPECT_EQ(below->count("down"), 0);
  above->setTransparency(true);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  EXPECT_EQ(below->count("down"), 1) << "a transparent view lets the press through";
}

TEST_F(Mouse, MouseDisabledContainerKeepsPressesFromItsChildren) {
  auto* box = new ViewContainer({0, 0, 100, 100});
  auto* view = new RecordingView({0, 0, 50, 50});
  box->addView(view);
  frame->addView(box);
  box->setMouseEnabled(false);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  EXPECT_EQ(view->count("down"), 0);
  box->setMouseEnabled(true);
  // The press at (10, 10) is inside the view but outside this area, which starts at 60. The
  // container is enabled again, so the area alone keeps the press away.
  box->setMouseableArea({60, 60, 100, 100});
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  EXPECT_EQ(view->count("down"), 0) << "outside the mouseable area";
}

TEST_F(Mouse, LostCaptureStillDeliversARelease) {
  auto* view = new RecordingView({0, 0, 50, 50});
  frame->addView(view);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  frame->platformMouseMoved({20, 20}, Buttons::kLeft);
  frame->platformCaptureLost();
  ASSERT_EQ(view->count("up"), 1);
  // The release is delivered at the last known position, the move to 20, and not at the press at
  // 10.
  EXPECT_EQ(view->last("up")->where.x, 20);
  EXPECT_TRUE(view->last("up")->buttons & Buttons::kLeft);
  // The first loss already ended the press, so a second one has nothing left to release.
  frame->platformCaptureLost();
  EXPECT_EQ(view->count("up"), 1) << "only once";
  EXPECT_EQ(frame->getCurrentMouseButtons() & Buttons::kMouseButtons, 0u);
}

TEST_F(Mouse, OpeningAModalViewEndsTheCurrentPress) {
  auto* view = new RecordingView({0, 0, 50, 50});
  frame->addView(view);
  view->onEvent = [&](const std::string& kind) {
    // The modal view opens while the move is still being delivered, and no release is ever sent,
    // so the one counted below comes from the frame. The test for "moved" keeps that release from
    // opening another modal view.
    if (kind == "moved") frame->pushModalView(new ColorView({0, 0, 10, 10}, {}));
  };
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  frame->platformMouseMoved({11, 11}, Buttons::kLeft);
  EXPECT_EQ(view->count("up"), 1);
}

TEST_F(Mouse, RemovingViewsInsideTheirOwnHandlerIsSafe) {
  auto* a = new RecordingView({0, 0, 50, 50});
  auto* b = new RecordingView({0, 0, 50, 50});
  frame->addView(a);
  frame->addView(b);
  b->onEvent = [&](const std::string& kind) {
    // The handler runs for other events too, and removing the view or adding another must happen
    // once.
    if (kind != "down") return;
    frame->removeView(b);  // b deletes itself from the tree during its own press
    // Placed away from (10, 10), so the last press of the test can reach a. With b gone, a and
    // this view make up the two that are counted.
    frame->addView(new RecordingView({60, 0, 80, 20}));
  };
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  frame->platformMouseUp({10, 10}, Buttons::kLeft);
  EXPECT_EQ(a->count("down"), 0) << "b answered the press; a below it is not asked";
  EXPECT_EQ(frame->getNbViews(), 2);
  EXPECT_EQ(frame->getCapturedView(), nullptr);
  frame->platformMouseDown({10, 10}, Buttons::kLeft);
  EXPECT_EQ(a->count("down"), 1);
}

TEST_F(Mouse, EnterAndExitPerView) {
  auto* box = new ViewContainer({0, 0, 100, 100});
  auto* inner = new RecordingView({10, 10, 30, 30});
  auto* other = new RecordingView({150, 10, 170, 30});
  box->addView(inner);
  frame->addView(box);
  frame->addView(other);
  frame->platformMouseMoved({15, 15}, 0);
  frame->platformMouseMoved({16, 16}, 0);
  frame->platformMouseMoved({155, 15}, 0);
  frame->platformMouseExited({300, 15}, 0);
  // The first move into a view gives "entered" and then "moved". The move to 155 gives the view
  // left behind only "exited", and leaving the window does the same for the other.
  EXPECT_EQ(inner->kinds(), (std::vector<std::string>{"entered", "moved", "moved", "exited"}));
  EXPECT_EQ(other->kinds(), (std::vector<std::string>{"entered", "moved", "exited"}));
}

TEST_F(Mouse, PollingReportsScriptedPointerAndButtons) {
  frame->platformMouseDown({12, 34}, Buttons::kRight | Buttons::kShift);
  Point p;
  ASSERT_TRUE(frame->getCurrentMouseLocation(p));
  EXPECT_EQ(p.x, 12);
  EXPECT_EQ(p.y, 34);
  // Polling reports modifier keys along with the buttons, which is why the check after the release
  // masks them out.
  EXPECT_EQ(frame->getCurrentMouseButtons(), Buttons::kRight | Buttons::kShift);
  frame->platformMouseUp({12, 34}, Buttons::kRight);
  EXPECT_EQ(frame->getCurrentMouseButtons() & Buttons::kMouseButtons, 0u);
}

TEST_F(Mouse, ZoomedFrameHandsUnzoomedPoints) {
  auto* view = new RecordingView({10, 10, 20, 20});
  frame->addView(view);
  frame->setZoom(2.0);
  // At zoom 2 the point (30, 30) becomes (15, 15), inside the view. Taken without the zoom it
  // would miss the view, which ends at 20.
  frame->platformMouseDown({30, 30}, Buttons::kLeft);
  ASSERT_EQ(view->count("down"), 1);
  EXPECT_EQ(view->last("down")->where.x, 15);
}

TEST_F(Mouse, PressOutsideTheFocusViewTakesTheFocusAway) {
  auto* field = new TextEdit({0, 0, 50, 20});
  frame->addView(field);
  frame->setFocusView(field);
  EXPECT_TRUE(field->isTyping());
  frame->platformMouseDown({5, 5}, Buttons::kLeft);
  EXPECT_TRUE(field->isTyping()) << "a press on the field itself keeps typing";
  // Outside the field of 50 by 20 and over no other view, so the focus goes to nothing.
  frame->platformMouseDown({150, 50}, Buttons::kLeft);
  EXPECT_FALSE(field->isTyping());
  EXPECT_EQ(frame->getFocusView(), nullptr);
}

TEST_F(Mouse, TooltipIsShownAndHiddenOnRequestAndDrawnOnTop) {
  auto* view = new ColorView({0, 0, 200, 100}, {255, 0, 0, 255});
  view->setTooltipText("Attack time");
  frame->addView(view);
  EXPECT_EQ(view->getTooltipText(), "Attack time");
  frame->showTooltip({20, 20, 45, 35}, view->getTooltipText());
  EXPECT_TRUE(frame->isTooltipShown());
  EXPECT_EQ(frame->getTooltipShownText(), "Attack time");
  // The same point is read with the tooltip shown and hidden: first the tooltip's own colour, then
  // the red of the view beneath, so hiding has to leave no trace.
  EXPECT_EQ(pixel(22, 22), (Color{255, 255, 225, 255}));
  frame->hideTooltip();
  EXPECT_EQ(pixel(22, 22), (Color{255, 0, 0, 255}));
}
