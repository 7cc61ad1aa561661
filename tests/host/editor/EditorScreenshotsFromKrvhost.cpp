// `krvhost editor --screenshot` with each deliverable, closed and with the
// preset browser open, at 100 % and 200 %: the picture is the editor's size
// (the browser adds 140 pixels of height and, on the plain panel, 20 of
// width), the band above the panel is dark, the panel's foot light, and the
// browser dark below where the closed editor ends. The pictures stay
// in the build tree's screenshots folder for a person to look at.
#include <cairo.h>

#include <cstdio>
#include <cstring>

#include "CaseNames.h"
#include "KrvhostProcess.h"

namespace {

struct Shot {
  const char* name;
  const char* library;
  int zoom;
  bool browser;
  int width, height;
};

void PrintTo(const Shot& s, std::ostream* os) {
  std::string label = s.name;
  for (char& c : label)
    if (c == '-') c = ' ';
  *os << label;
}

// 0xAARRGGBB at a pixel of a decoded picture.
uint32_t pixelAt(cairo_surface_t* image, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + 4 * x, 4);
  return pixel;
}

// Red + green + blue of a pixel, 0 .. 765.
int brightness(cairo_surface_t* image, int x, int y) {
  const uint32_t pixel = pixelAt(image, x, y);
  return int((pixel >> 16) & 0xff) + int((pixel >> 8) & 0xff) + int(pixel & 0xff);
}

// Red minus blue of a pixel: the logo's gold is warm, the dark browser is not.
int warmth(cairo_surface_t* image, int x, int y) {
  const uint32_t pixel = pixelAt(image, x, y);
  return int((pixel >> 16) & 0xff) - int(pixel & 0xff);
}

class EditorScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(EditorScreenshot, ShowsTheEditorAtItsSize) {
  const Shot& s = GetParam();
  const std::string path = std::string(KRV_SCREENSHOT_DIR) + "/" + s.name + ".png";
  std::remove(path.c_str());
  const ToolRun run = runTool("editor " + q(bundleOf(s.library)) + " --zoom " + std::to_string(s.zoom) +
                              (s.browser ? " --browser" : "") + " --screenshot " + q(path));
  ASSERT_EQ(run.code, 0) << firstError(run);
  EXPECT_NE(run.out.find("wrote " + path), std::string::npos) << run.out;

  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), s.width);
  EXPECT_EQ(cairo_image_surface_get_height(image), s.height);
  const int z = s.zoom / 100;
  EXPECT_LT(brightness(image, 20 * z, 47 * z), 200) << "the band";
  if (s.browser) {
    EXPECT_LT(brightness(image, 100 * z, 370 * z), 200) << "the browser below the panel's foot";
    // The shown factory preset's designer: the logo, whatever the zoom asked for.
    EXPECT_GT(warmth(image, 80 * z, 368 * z), 60) << "the designer photo";
  } else {
    EXPECT_GT(brightness(image, 200 * z, 320 * z), 500) << "the panel's foot";
  }
  cairo_surface_destroy(image);
}

const Shot kShots[] = {
    {"quillonHX-editor-100", KRV_TEST_HX_LIBRARY, 100, false, 630, 327},
    {"quillonHX-editor-200", KRV_TEST_HX_LIBRARY, 200, false, 1260, 654},
    {"quillonHX-editor-browser-100", KRV_TEST_HX_LIBRARY, 100, true, 630, 467},
    {"quillonHX-editor-browser-200", KRV_TEST_HX_LIBRARY, 200, true, 1260, 934},
    {"quillon-editor-100", KRV_TEST_PLAIN_LIBRARY, 100, false, 400, 327},
    {"quillon-editor-200", KRV_TEST_PLAIN_LIBRARY, 200, false, 800, 654},
    {"quillon-editor-browser-100", KRV_TEST_PLAIN_LIBRARY, 100, true, 420, 467},
    {"quillon-editor-browser-200", KRV_TEST_PLAIN_LIBRARY, 200, true, 840, 934},
};

INSTANTIATE_TEST_SUITE_P(BothEditions, EditorScreenshot, testing::ValuesIn(kShots), CaseNames());

}  // namespace
