// Every tooltip of the mastering panel and its bar, rested on at the corner of
// its control nearest the frame's right and bottom edges, lies whole inside
// the frame at every zoom; pictures of the right-edge ones at 100 % are
// written to the build tree to be looked at.
#include <filesystem>
#include <functional>
#include <string>

#include "BarWrapper.h"
#include "PanelFixture.h"

namespace {

class Tooltips : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
    std::filesystem::create_directories(KRV_SCREENSHOT_DIR);
  }
  // Every view under the frame that has a tooltip text.
  std::vector<krvtk::View*> viewsWithTips() {
    std::vector<krvtk::View*> found;
    std::function<void(krvtk::ViewContainer*)> walk = [&](krvtk::ViewContainer* c) {
      for (int32_t i = 0; i < c->getNbViews(); ++i) {
        krvtk::View* v = c->getView(i);
        if (!v->getTooltipText().empty()) found.push_back(v);
        if (auto* inner = dynamic_cast<krvtk::ViewContainer*>(v)) walk(inner);
      }
    };
    walk(frame());
    return found;
  }
  // Rests the mouse near the view's bottom-right corner until the tooltip shows.
  bool restOn(krvtk::View* view) {
    const krvtk::Rect& r = view->getViewSize();
    const krvtk::Point p = view->getParentView()->localToFrame({r.left + 0.9 * r.width(), r.top + 0.9 * r.height()});
    moveTo(p.x, p.y);
    for (int tick = 0; tick < 60; ++tick) {
      wrapper.idle();
      if (frame()->isTooltipShown()) return true;
    }
    return false;
  }
  void restAway() {
    moveTo(1, 1);
    wrapper.idle();
  }
};

}  // namespace

TEST_F(Tooltips, EveryTooltipLiesWholeInsideTheFrameAtEveryZoom) {
  ASSERT_GE(viewsWithTips().size(), 10u);
  for (double zoom : {0.7, 1.0, 1.5, 2.0, 4.0}) {
    wrapper.setZoom(zoom);
    const krvtk::Rect& size = frame()->getViewSize();
    const double applied = frame()->getZoom();
    const krvtk::Rect inFrame{0, 0, size.width() / applied, size.height() / applied};
    for (krvtk::View* view : viewsWithTips()) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << ": " << view->getTooltipText());
      restAway();
      ASSERT_TRUE(restOn(view));
      const krvtk::Rect a = frame()->getTooltipArea();
      EXPECT_TRUE(a.left >= -1e-9 && a.top >= -1e-9 && a.right <= inFrame.right + 1e-9 &&
                  a.bottom <= inFrame.bottom + 1e-9)
          << a.left << "," << a.top << "," << a.right << "," << a.bottom;
    }
  }
}

TEST_F(Tooltips, PicturesOfTheRightEdgeTooltipsAt100Percent) {
  const std::pair<const char*, const char*> shots[] = {{"Engages compression", "process"},
                                                       {"Controls the level", "wet"},
                                                       {"Scroll this percentage", "zoom"},
                                                       {"Click to see the pop-up", "name"}};
  for (const auto& [start, name] : shots) {
    SCOPED_TRACE(name);
    krvtk::View* found = nullptr;
    for (krvtk::View* v : viewsWithTips())
      if (v->getTooltipText().rfind(start, 0) == 0) found = v;
    ASSERT_NE(found, nullptr);
    restAway();
    ASSERT_TRUE(restOn(found));
    EXPECT_TRUE(screenshot(std::string(KRV_SCREENSHOT_DIR) + "/quillonHX-tooltip-" + name + "-100.png"));
  }
}
