// Texts cut to a pixel width by the fixed glyph table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KRVFitTextToWidth.h"

TEST(GlyphWidth, TableCoversEveryClassAndBytesAbove127CountSeven) {
  // The key is a signed char, so bytes above 127 arrive as negative numbers: -23 is byte 0xE9 and
  // -128 is byte 0x80. A width lookup indexed by the plain char would read in front of its table
  // for these.
  const std::pair<signed char, uint32_t> cases[] = {
      {0, 0},    {'i', 3},  {'l', 3},  {' ', 4},  {'.', 4},  {'f', 4},  {'!', 5},  {'t', 5},
      {'*', 6},  {'"', 7},  {'J', 7},  {'\\', 7}, {'y', 7},  {1, 7},    {'0', 8},  {'9', 8},
      {'?', 8},  {'z', 8},  {'a', 9},  {'Z', 9},  {'A', 10}, {'Y', 10}, {'G', 11}, {'w', 11},
      {'M', 12}, {'W', 14}, {'@', 15}, {'{', 7},  {127, 7},  {-23, 7},  {-128, 7}};
  for (const auto& [c, width] : cases) EXPECT_EQ(glyphWidth(c), width) << int(c);
}

namespace {
// Six three-byte characters, 18 bytes in all. The last nine bytes are exactly three characters, so
// in the cases below the tail starts on a boundary and the head is what gets trimmed.
const std::string kEuros6 = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";
// Forty two-byte characters make 80 bytes, so an odd byte count cuts through a character: 63 bytes
// hold 31 whole ones and the lead byte of the next.
const std::string kUmlauts40 = [] {
  std::string s;
  for (int i = 0; i < 40; ++i) s += "\xC3\xA4";
  return s;
}();
}  // namespace

TEST(FitTextToWidth, CutsWithDotsKeepsTheTailAndLeavesWhatFits) {
  const std::string digits70 = [] {
    std::string s;
    for (int i = 0; i < 70; ++i) s += char('0' + i % 10);
    return s;
  }();
  // A text counts as fitting when 14 pixels per byte stay within the width, whatever its glyphs
  // measure: 70 digits need 980 and stay whole at 1000. The tail is weighed by its real glyphs
  // instead. Nine W take 126, which is 26 over a width of 100 and leaves the text unchanged, but 3
  // over a width of 123, where the tail alone remains.
  const struct {
    const char* what;
    std::string text;
    double width;
    std::string after;
  } cases[] = {
      {"fits by the widest glyph", "Default", 208, "Default"},
      {"14 x n fits although @ is 15 wide", "@@@@@", 70, "@@@@@"},
      {"empty", "", 0, ""},
      {"cut with dots, last 9 kept", "Mastering Bus Compressor Deluxe", 100, "Ma...or Deluxe"},
      {"the modified mark survives", "Very Long Preset Name Here *", 120, "Very ...me Here *"},
      {"cut at 1: no room for dots", "WWWiiiiiiiii", 40, "Wiiiiiiiii"},
      {"short text: tail of n / 2", "ABCDEFGH", 50, "AEFGH"},
      {"short text: prefix never reaches the limit", "ABCDEFGH", 80, "ABCDEFGH"},
      {"tail wider by more than 4: limit wraps, unchanged", "xxxWWWWWWWWW", 100, "xxxWWWWWWWWW"},
      {"tail wider by 1 to 4: only the tail", "xxxWWWWWWWWW", 123, "WWWWWWWWW"},
      {"one character that fits the limit", "W", 13, "W"},
      {"one character wider than the limit", "@", 10, ""},
      {"long text that fits keeps all 70", digits70, 1000, digits70},
      {"long text cut: 50, dots, 9 of the first 63", digits70, 500,
       digits70.substr(0, 50) + "..." + digits70.substr(54, 9)},
      // Whole UTF-8 characters on both sides of the dots.
      {"a character across the tail's start",
       "Sanfte \xC3\x9C"
       "berg\xC3\xA4nge f\xC3\xBCr B\xC3\xA4sse",
       100, "San...r B\xC3\xA4sse"},
      {"a character across the head's end", kEuros6, 100, "..." + kEuros6.substr(9)},
      {"no room for dots, a character across the cut", kEuros6, 80, kEuros6.substr(9)},
      {"the 63rd byte inside a character", kUmlauts40, 400, kUmlauts40.substr(0, 44) + "..." + kUmlauts40.substr(0, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    char buffer[128] = {};
    // std::string::copy writes no terminator. The zeroed buffer and the byte held back supply it,
    // and the longest text here has 80 bytes.
    c.text.copy(buffer, sizeof buffer - 1);
    fitTextToWidth(buffer, c.width);
    EXPECT_EQ(std::string(buffer), c.after);
    // The function gets a pointer and no buffer size, so a result longer than its input could
    // overrun a caller's array. The dots have to replace at least as many bytes as they add.
    EXPECT_LE(std::string(buffer).size(), c.text.size());
  }
}

namespace {
// Every lead byte followed by just the continuation bytes it announces.
bool isWholeUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // A stray continuation byte, 0x80 to 0xBF, gets length 0 and is refused. That also keeps the
    // loop from standing still.
    const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t j = 1; j < n; ++j)
      if ((static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}
}  // namespace

TEST(FitTextToWidth, NeverSplitsAUtf8CharacterWhateverTheWidth) {
  // The literal is split before "berg" because b and e are hex digits and would be read as part of
  // the \xBC escape.
  for (const std::string& text :
       {std::string("W\xC3\xA4rme\xC3\xBC"
                    "berg\xC3\xA4nge"),
        kEuros6, kUmlauts40, std::string("Klavier \xF0\x9F\x8E\xB9 und Geige \xF0\x9F\x8E\xBB")}) {
    int split = 0;
    std::string first;
    for (int width = 0; width <= 500; ++width) {
      char buffer[128] = {};
      text.copy(buffer, sizeof buffer - 1);
      fitTextToWidth(buffer, width);
      // The counter moves only on a broken result, so the first bad width is kept and each text
      // reports one failure instead of up to 501.
      if (!isWholeUtf8(buffer) && split++ == 0) first = std::to_string(width) + ": " + buffer;
    }
    EXPECT_EQ(split, 0) << text << ", first at width " << first;
  }
}

TEST(FitTextToWidth, NegativeAndNaNWidthsAreNoSpaceAndANullTextIsIgnored) {
  for (double width : {-5.0, std::nan("")}) {
    char text[] = "Preset";
    fitTextToWidth(text, width);  // no space: the tail wraps the limit, as for any tail wider than the space
    EXPECT_EQ(std::string(text), "Preset") << width;
  }
  // Nothing is asserted here: returning without a crash is the check.
  fitTextToWidth(nullptr, 10);
}
