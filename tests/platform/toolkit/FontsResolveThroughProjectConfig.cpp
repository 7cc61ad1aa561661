/*
 * Checks which font family a requested name leads to, and where text lands when it is drawn.
 * Positions are measured from the ink: text is drawn off screen in white and the pixels are
 * scanned for sufficient alpha. The text engine is set up once per process, so the test for a
 * missing fonts file runs its check in a child process.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

TEST(Fonts, FamiliesResolveThroughTheProjectFontsFile) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"Arial", "Liberation Sans"},           {"Helvetica", "Liberation Sans"},  {"Comic Sans MS", "Comic Neue"},
      {"Liberation Sans", "Liberation Sans"}, {"sans-serif", "Liberation Sans"},
  };
  for (auto [asked, expected] : cases) EXPECT_EQ(FontDesc::resolveFamily(asked), expected) << asked;
}

TEST(Fonts, FontKeepsNameSizeAndCount) {
  auto* font = new FontDesc("Arial", 14);
  EXPECT_EQ(font->getName(), "Arial");
  EXPECT_EQ(font->getSize(), 14);
  EXPECT_EQ(font->getStyle(), kNormalFace);
  // Lower bounds only, since exact metrics depend on the font file and its rendering.
  EXPECT_GT(font->getAscent(), 8);
  EXPECT_GT(font->getDescent(), 1);
  font->forget();
}

namespace {
// Left- and rightmost columns with ink in an off-screen text drawing.
std::pair<int, int> inkColumns(uint32_t align, const char* text) {
  OffscreenContext* o = OffscreenContext::create(nullptr, 200, 40);
  FontDesc font("Arial", 14);
  o->setFont(&font);
  o->setFontColor({255, 255, 255, 255});
  o->drawStringInRect(text, {0, 0, 200, 40}, align);
  o->endDraw();
  PixelAccess* p = PixelAccess::create(o->getBitmap());
  int first = -1, last = -1;
  for (uint32_t x = 0; x < 200; ++x)
    for (uint32_t y = 0; y < 40; ++y) {
      Color c;
      p->setPosition(x, y);
      p->getColor(c);
      // The threshold ignores the faint pixels that smoothing leaves around the letters.
      if (c.alpha > 100) {
        if (first < 0) first = static_cast<int>(x);
        last = static_cast<int>(x);
      }
    }
  p->forget();
  o->forget();
  return {first, last};
}
}  // namespace

TEST(Fonts, TextInRectIsAlignedLeftCentredOrRight) {
  auto [l0, l1] = inkColumns(kAlignLeft, "Gain");
  auto [c0, c1] = inkColumns(kAlignCenter, "Gain");
  auto [r0, r1] = inkColumns(kAlignRight, "Gain");
  auto [x0, x1] = inkColumns(7, "Gain");
  EXPECT_LE(l0, 2);
  EXPECT_GE(r1, 196);
  // The middle of the 200 wide rectangle is 100. The margin allows for the blank space beside the
  // first and last letter.
  EXPECT_NEAR((c0 + c1) / 2.0, 100, 3);
  EXPECT_EQ(std::make_pair(x0, x1), std::make_pair(c0, c1)) << "other values centre";
}

TEST(Fonts, StringWidthNeedsAFontAndGrowsWithTheText) {
  OffscreenContext* o = OffscreenContext::create(nullptr, 10, 10);
  // -1 means that no font is set, which differs from the 0 that an empty text gives below.
  EXPECT_EQ(o->getStringWidth("abc"), -1);
  FontDesc font("Arial", 12);
  o->setFont(&font);
  const double one = o->getStringWidth("W");
  EXPECT_GT(one, 5);
  EXPECT_NEAR(o->getStringWidth("WW"), 2 * one, 0.5);
  EXPECT_EQ(o->getStringWidth(""), 0);
  o->forget();
}

TEST(Fonts, TextAtABaselinePointSitsAboveIt) {
  OffscreenContext* o = OffscreenContext::create(nullptr, 60, 40);
  FontDesc font("Arial", 20);
  o->setFont(&font);
  o->setFontColor({255, 255, 255, 255});
  // The point is the left end of the baseline. With y = 30 the lowest inked row is 29, which spans
  // 29 to 30.
  o->drawString("H", {5, 30});
  o->endDraw();
  PixelAccess* p = PixelAccess::create(o->getBitmap());
  // Both start values lie outside the 40 rows, so a drawing without ink fails the checks.
  int top = 99, bottom = -1;
  for (uint32_t y = 0; y < 40; ++y)
    for (uint32_t x = 0; x < 60; ++x) {
      Color c;
      p->setPosition(x, y);
      p->getColor(c);
      if (c.alpha > 100) {
        top = std::min(top, static_cast<int>(y));
        bottom = std::max(bottom, static_cast<int>(y));
      }
    }
  p->forget();
  o->forget();
  EXPECT_EQ(bottom, 29) << "the capital stands on the baseline";
  // Expects the top near 15.5, so rows 14 to 17 pass.
  EXPECT_NEAR(top, 30 - 14.5, 1.5) << "cap height of Liberation Sans at 20 px";
}

TEST(Fonts, BuiltInCopyOfTheFontsFileServesWhenTheFileIsMissing) {
  // A fresh process, since the text engine is set up once per process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style starts the test program anew, and the child runs this line before it
  // first asks for a font.
  setenv("KRVTK_FONTS_CONF", "/nonexistent/fonts.conf", 1);
  // The exit code carries the comparison out of the child, 0 for the expected family.
  EXPECT_EXIT(std::exit(FontDesc::resolveFamily("Comic Sans MS") == "Comic Neue" ? 0 : 1), ::testing::ExitedWithCode(0),
              "");
  unsetenv("KRVTK_FONTS_CONF");
}
