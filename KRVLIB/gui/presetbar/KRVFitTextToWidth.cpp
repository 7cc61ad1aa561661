#include "KRVFitTextToWidth.h"

#include <array>
#include <cmath>
#include <cstring>

#include "KRVUtf8.h"

namespace {

constexpr int kTableSize = 123;  // codes 0..122
constexpr uint32_t kOtherWidth = 7;
constexpr size_t kMaxCounted = 63;
constexpr uint64_t kWidestGlyph = 14;  // W
constexpr uint64_t kDotWidth = 4;

constexpr std::array<uint8_t, kTableSize> makeTable() {
  std::array<uint8_t, kTableSize> w{};
  for (auto& x : w) x = kOtherWidth;
  auto set = [&w](const char* chars, uint8_t width) {
    for (const char* c = chars; *c; ++c) w[size_t(*c)] = width;
  };
  w[0] = 0;
  set("il", 3);
  set(" .Ifj", 4);
  set("!()-[]rt", 5);
  set("*", 6);
  set("0123456789<>?_bghopuz", 8);
  set("BCEFNSTXZa", 9);
  set("ADHKOPQRUVY", 10);
  set("Gmw", 11);
  set("M", 12);
  set("W", 14);
  set("@", 15);
  return w;
}

constexpr std::array<uint8_t, kTableSize> kWidths = makeTable();

// Width + 0.5 cut to whole pixels; nothing left for a negative or NaN width.
uint64_t availablePixels(double width) {
  // 99.5 becomes 100. The negated test also catches NaN, and the upper bound avoids a conversion
  // that uint64_t cannot hold.
  const double a = width + 0.5;
  if (!(a >= 0)) return 0;
  if (a >= 18446744073709551615.0) return UINT64_MAX;
  return uint64_t(a);
}

}  // namespace

uint32_t glyphWidth(signed char c) { return c >= 0 && c < kTableSize ? kWidths[size_t(c)] : kOtherWidth; }

void fitTextToWidth(char* text, double width) {
  if (!text) return;
  uint64_t available = availablePixels(width);
  // Counted up to 63 bytes, ending on a character boundary.
  const size_t n = krvUtf8Fit(text, strnlen(text, kMaxCounted + 1), kMaxCounted);
  if (kWidestGlyph * n <= available) return;

  const size_t k = n > 9 ? 9 : n / 2;
  // Unsigned on purpose: a tail wider than the space wraps, and then no cut is made.
  if (n > 1) {
    for (size_t j = n - k; j < n; ++j) available -= glyphWidth(static_cast<signed char>(text[j]));
  }
  const uint64_t limit = available + kDotWidth;

  uint64_t sum = 0;
  size_t cut = 0;
  bool found = false;
  for (size_t i = 0; i + k < n; ++i) {
    sum += glyphWidth(static_cast<signed char>(text[i]));
    if (sum >= limit) {
      cut = i;
      found = true;
      break;
    }
  }
  if (!found) return;

  // Whole characters on both sides of the dots: the head ends and the tail
  // starts on a character boundary, which only makes the result shorter.
  size_t tailStart = n - k;
  while (!krvUtf8IsBoundary(text, n, tailStart)) ++tailStart;
  const size_t headEnd = krvUtf8Fit(text, n, cut > 3 ? cut - 3 : cut);
  char tail[10] = {};
  std::memcpy(tail, text + tailStart, n - tailStart);
  char* at = text + headEnd;
  if (cut > 3) {
    std::memset(at, '.', 3);
    at += 3;
  }
  std::memcpy(at, tail, n - tailStart + 1);
}
