// The test editor as it looks: a screenshot into the build tree to look at,
// and a table of pixels read from the painted panel.
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorProbes.h"

namespace {

using Editor = TestEditionEditor;

// One expected colour at a point in frame coordinates; the text names the point when a check
// fails.
struct Pixel {
  const char* what;
  int x, y;
  krvtk::Color colour;
};

}  // namespace

// Sets the parameters as a host would, lets the editor run until the tooltip is up, saves the
// picture, and then compares single pixels of the painted frame with the table.
TEST(TestEditor, PaintsItsPanelWithEachControlShowingItsValue) {
  RecordingWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  // The strip's frames are 4 x 4: red, green, blue.
  wrapper.setParameterFromHost(Editor::kKnobTag, 1.0);    // the third frame
  wrapper.setParameterFromHost(Editor::kButtonTag, 1.0);  // from half the strip's height down
  wrapper.setParameterFromHost(Editor::kSwitchTag, 0.0);  // the first
  wrapper.setParameterFromHost(Editor::kCustomTag, 0.5);  // a half bar
  // The pointer has to rest on the knob while idle() runs for the tooltip to appear; the
  // screenshot is taken with it showing.
  wrapper.move(centreOf(Editor::kKnobRect), 0);
  for (int i = 0; i < 48; ++i) wrapper.idle();
  Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
  ASSERT_TRUE(frame->isTooltipShown());

  // The folder has to exist before the PNG is written; an existing one is left alone.
  std::filesystem::create_directories(KRV_SCREENSHOT_DIR);
  const std::string path = std::string(KRV_SCREENSHOT_DIR) + "/test-editor.png";
  ASSERT_TRUE(frame->writePng(path.c_str())) << path;

  // Control rectangles are relative to the container, so its corner is added to get frame
  // coordinates.
  const double cx = Editor::kContainerRect.left, cy = Editor::kContainerRect.top;
  const Pixel pixels[] = {
      {"frame background outside the container", 235, 155, {30, 30, 30, 255}},
      {"container background", int(cx) + 5, int(cy) + 100, {60, 70, 80, 255}},
      {"knob at 1.0: blue frame",
       int(cx + Editor::kKnobRect.left) + 1,
       int(cy + Editor::kKnobRect.top) + 1,
       {30, 40, 210, 255}},
      {"button on: the strip from its middle",
       int(cx + Editor::kButtonRect.left) + 1,
       int(cy + Editor::kButtonRect.top) + 1,
       {20, 200, 40, 255}},
      {"switch at 0: red frame",
       int(cx + Editor::kSwitchRect.left) + 1,
       int(cy + Editor::kSwitchRect.top) + 1,
       {220, 20, 20, 255}},
      {"kick button at rest: frame 0",
       int(cx + Editor::kKickRect.left) + 1,
       int(cy + Editor::kKickRect.top) + 1,
       {220, 20, 20, 255}},
      {"value bar filled half way",
       int(cx + Editor::kCustomRect.left) + 20,
       int(cy + Editor::kCustomRect.top) + 10,
       {240, 180, 40, 255}},
      {"value bar empty past half",
       int(cx + Editor::kCustomRect.left) + 40,
       int(cy + Editor::kCustomRect.top) + 10,
       {20, 20, 20, 255}},
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(p.what);
    krvtk::Color c{};
    // A failed read ends the test here, so no unread colour is compared.
    ASSERT_TRUE(frame->readPixel(p.x, p.y, c));
    // Comparing vectors of int makes a mismatch print the four components as numbers.
    EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue, c.alpha}),
              (std::vector<int>{p.colour.red, p.colour.green, p.colour.blue, p.colour.alpha}));
  }
  // The field's text "0.13", white on the container.
  int white = 0;
  // Counts the near-white pixels in the field. The limit of 200 also admits slightly blended glyph
  // edges.
  for (int y = int(cy + Editor::kFieldRect.top); y < int(cy + Editor::kFieldRect.bottom); ++y)
    for (int x = int(cx + Editor::kFieldRect.left); x < int(cx + Editor::kFieldRect.right); ++x) {
      krvtk::Color c{};
      frame->readPixel(x, y, c);
      if (c.red > 200 && c.green > 200 && c.blue > 200) ++white;
    }
  // A low minimum shows that text was painted without fixing the exact shape of its glyphs.
  EXPECT_GT(white, 15);
}
