// Text that is not UTF-8 (a file name from another system) is drawn and
// measured with a replacement character for each stray byte, as the same text
// with U+FFFD in their place, and the text engine is never handed it (it
// would complain on standard error at every draw).
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";

// The text drawn into a picture of its own; its pixels.
std::vector<uint8_t> drawn(const std::string& text) {
  OffscreenContext* context = OffscreenContext::create(nullptr, 160, 24);
  context->setFont(FontDesc::systemFont(), 14);
  context->setFontColor({0, 0, 0, 255});
  context->drawStringInRect(text, {0, 0, 160, 24}, kAlignLeft);
  context->endDraw();
  std::vector<uint8_t> pixels(160 * 24 * 4);
  context->getBitmap()->copyPixels(pixels.data(), 160, 24, 160 * 4);
  context->forget();
  return pixels;
}

}  // namespace

TEST(ForeignBytes, AreDrawnAndMeasuredAsReplacementCharactersWithoutAWarning) {
  const struct {
    const char* what;
    std::string foreign, shown;
  } cases[] = {
      {"Latin-1 letters", "W\xE4rme f\xFCr B\xE4sse",
       std::string("W") + kReplacement + "rme f" + kReplacement + "r B" + kReplacement + "sse"},
      {"a character cut in half", "Wa\xC3", std::string("Wa") + kReplacement},
      {"a stray continuation byte",
       "\xA4"
       "bc",
       std::string(kReplacement) + "bc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    const std::vector<uint8_t> foreign = drawn(c.foreign);
    OffscreenContext* context = OffscreenContext::create(nullptr, 10, 10);
    context->setFont(FontDesc::systemFont(), 14);
    const double width = context->getStringWidth(c.foreign);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(complaints, "");
    EXPECT_DOUBLE_EQ(width, context->getStringWidth(c.shown));
    context->forget();
    EXPECT_TRUE(foreign == drawn(c.shown));
  }
}
