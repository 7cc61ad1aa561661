#include "KRVUtf8.h"

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes a lead byte announces; 1 for a byte that leads nothing.
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 1;
}

}  // namespace

bool krvUtf8IsBoundary(const char* text, size_t length, size_t at) {
  if (at == 0 || at >= length || !isContinuation(static_cast<unsigned char>(text[at]))) return true;
  for (size_t back = 1; back <= 3 && back <= at; ++back) {
    const auto c = static_cast<unsigned char>(text[at - back]);
    if (isContinuation(c)) continue;
    return sequenceLength(c) <= back;
  }
  return true;  // continuation bytes with no lead before them stand alone
}

size_t krvUtf8Fit(const char* text, size_t length, size_t max) {
  if (length <= max) return length;
  size_t n = max;
  while (n > 0 && !krvUtf8IsBoundary(text, length, n)) --n;
  return n;
}
