// The about box: its version text, the link zone (edges inside) that opens
// the maker's page, the underline while the mouse is over the link, and the
// flip of its value that asks the panel to hide it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CInfo.h"
#include "KRVGuiDefaults.h"
#include "KRVPresetPaths.h"
#include "KRVShell.h"
#include "LineRecordingContext.h"

namespace {

// Checks a box from outside: mouse events go in, and the results are read from the view's
// published values and redraw count, from a recording draw context and from the list of opened
// targets. The fixture installs a sink that catches each request to open a page, so no browser
// starts. Each test builds its own box on the stack, while the image and the list belong to the
// fixture.
const CInfo::Layout kMastering{{0, 0, 630, 275}, 55, {224, 130, 406, 153}, {425, 70, 525, 80}, nullptr, {}};

class AboutBox : public ::testing::Test {
 protected:
  void SetUp() override {
    krvSetShellOpenSink([this](const char* target) {
      // Stored as a std::string, so the record holds its own copy of the text.
      opened.push_back(target);
      return 42;
    });
  }
  // The sink captures this fixture, so it has to go before the fixture does; a later call would
  // write into a destroyed list.
  void TearDown() override { krvSetShellOpenSink(nullptr); }

  std::vector<std::string> opened;
  SizedBitmap image{630, 275};
};

// The points sit on the corners and edges of the zone, x 224 to 406 and y 130 to 153, and one
// pixel beyond each side.
TEST_F(AboutBox, ClicksOnTheLinkZoneEdgesOpenThePageAndOthersHideTheBox) {
  const struct {
    KRVPoint where;
    bool onLink;
  } cases[] = {
      {{224, 130}, true},  {{406, 153}, true},  {{315, 140}, true},  {{406, 130}, true},  {{224, 153}, true},
      {{223, 140}, false}, {{407, 140}, false}, {{315, 129}, false}, {{315, 154}, false}, {{10, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.where.x << ", " << c.where.y);
    // A new box and view for each point start from the same value with nothing published. The list
    // of opened pages outlives the loop pass and is cleared by hand.
    CInfo box(kMastering, &image, "2.2.1.0");
    RecordingView view(&box);
    opened.clear();
    EXPECT_EQ(box.onMouseDown(c.where, kLeft), kKRVMouseHandledNoMoreEvents);
    EXPECT_EQ(opened, c.onLink ? std::vector<std::string>{kKRVMakerWebAddress} : std::vector<std::string>{});
    // The two results exclude each other: a link click publishes nothing, and a click elsewhere
    // opens nothing.
    EXPECT_EQ(view.published.size(), c.onLink ? 0u : 1u);
  }
}

TEST_F(AboutBox, EveryClickOutsideTheLinkFlipsAndPublishesAndARightClickDoesNothing) {
  CInfo box(kMastering, &image, "2.2.1.0");
  RecordingView view(&box);
  // The value starts at 0, so three flips give 1, 0, 1. Each flip is published, including the one
  // back to 0.
  for (int i = 0; i < 3; ++i) box.onMouseDown({10, 10}, kLeft);
  EXPECT_EQ(view.values(), (std::vector<double>{1.0, 0.0, 1.0}));
  EXPECT_EQ(box.onMouseDown({10, 10}, kKRVButtonRight), kKRVMouseNotHandled);
  // This point lies inside the link zone, so the right button is shown to be ignored there as well
  // as outside.
  EXPECT_EQ(box.onMouseDown({300, 140}, kKRVButtonRight), kKRVMouseNotHandled);
  EXPECT_EQ(view.published.size(), 3u);
  EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBox, TheLinkIsUnderlinedWhileTheMouseIsOverIt) {
  CInfo box(kMastering, &image, "2.2.1.0");
  RecordingView view(&box);
  // Each call draws into a new context, so the count is that of a single draw.
  auto underlines = [&] {
    LineRecordingContext context;
    box.draw(&context);
    return context.lines;
  };
  EXPECT_TRUE(underlines().empty());
  // The bottom right corner counts as inside for hovering, just as it does for clicks.
  EXPECT_EQ(box.onMouseMoved({406, 153}, 0), kKRVMouseHandled);
  EXPECT_TRUE(box.isLinkHovered());
  const auto lines = underlines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].from.x, 224);
  EXPECT_EQ(lines[0].to.x, 406);
  // The line spans the full width of the zone and runs 4 pixels above its bottom edge: 153 - 4 =
  // 149.
  EXPECT_EQ(lines[0].from.y, 149);
  EXPECT_EQ(lines[0].to.y, 149);
  EXPECT_TRUE(sameColor(lines[0].color, {54, 151, 206, 255}));
  EXPECT_EQ(box.onMouseMoved({300, 140}, kLeft), kKRVMouseHandled) << "also with a button held";
  // Taken after both moves inside, so that only the redraws caused by leaving the link are counted
  // below.
  const int redrawsInside = view.redraws;
  EXPECT_EQ(box.onMouseMoved({300, 200}, 0), kKRVMouseHandled);
  EXPECT_FALSE(box.isLinkHovered());
  EXPECT_TRUE(underlines().empty());
  EXPECT_EQ(view.redraws, redrawsInside + 1);
  box.onMouseMoved({300, 210}, 0);
  EXPECT_EQ(view.redraws, redrawsInside + 1) << "no redraw while the mouse stays off the link";
}

TEST_F(AboutBox, DrawsTheImageAndTheVersionCutToSevenCharacters) {
  CInfo box(kMastering, &image, "2.2.1.0");
  EXPECT_STREQ(box.getVersionText(), "v.2.2.1");
  EXPECT_EQ(box.getValue(), 0.0);
  EXPECT_EQ(box.getDefaultValue(), 0.5);
  EXPECT_EQ(box.getTooltipText(), nullptr);
  LineRecordingContext context;
  box.draw(&context);
  ASSERT_EQ(context.bitmaps.size(), 1u);
  EXPECT_EQ(context.bitmaps[0].bitmap, &image);
  EXPECT_EQ(context.bitmaps[0].dest.right, 630);
  // This layout has a null credit, so the version is the only text.
  ASSERT_EQ(context.texts.size(), 1u);
  EXPECT_EQ(context.texts[0].text, "v.2.2.1");
  EXPECT_EQ(context.texts[0].rect.left, 425);
  EXPECT_EQ(context.texts[0].rect.bottom, 80);
  EXPECT_EQ(context.texts[0].align, kKRVTextAlignLeft);
  EXPECT_EQ(context.texts[0].font, gFontArial12);
  EXPECT_TRUE(sameColor(context.texts[0].color, {200, 200, 200, 255}));

  // The plain edition's box adds its credit line; a short version stays whole.
  const CInfo::Layout plain{{0, 0, 400, 275},   28,       {110, 130, 290, 154},
                            {296, 69, 396, 79}, "Credit", {0, 208, 400, 218}};
  // With no image the box still draws its texts, and no bitmap call is made.
  CInfo plainBox(plain, nullptr, "3.1");
  EXPECT_STREQ(plainBox.getVersionText(), "v.3.1");
  LineRecordingContext plainContext;
  plainBox.draw(&plainContext);
  EXPECT_TRUE(plainContext.bitmaps.empty());
  ASSERT_EQ(plainContext.texts.size(), 2u);
  // The version is drawn first, which puts the credit at index 1.
  EXPECT_EQ(plainContext.texts[1].text, "Credit");
  EXPECT_EQ(plainContext.texts[1].align, kKRVTextAlignCenter);
  EXPECT_EQ(plainContext.texts[1].font, gFontArial10);
  EXPECT_EQ(plainContext.texts[1].rect.top, 208);
}

}  // namespace
