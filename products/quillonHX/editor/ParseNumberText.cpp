#include "ParseNumberText.h"

#include <cmath>
#include <cstdint>

#include "KRVMath.h"

namespace {

constexpr int kExaminedCharacters = 32;
// A 32-bit run keeps nine digits whole.
constexpr int kFractionDigitsKept = 9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits as a 32-bit number; a run that does not fit saturates.
int32_t takeWholeDigits(const char*& p, const char* end) {
  int64_t whole = 0;
  for (; p < end && isDigit(*p); ++p) {
    whole = whole * 10 + (*p - '0');
    if (whole > INT32_MAX) whole = INT32_MAX;
  }
  return int32_t(whole);
}

// A run of fraction digits; digits past the ninth are too fine to matter and
// are skipped, so a long fraction keeps its leading digits.
int32_t takeFractionDigits(const char*& p, const char* end, int* digitCount) {
  int32_t fraction = 0;
  int count = 0;
  for (; p < end && isDigit(*p); ++p) {
    if (count == kFractionDigitsKept) continue;
    fraction = fraction * 10 + (*p - '0');
    ++count;
  }
  *digitCount = count > 0 ? count : 1;
  return fraction;
}

}  // namespace

double parseNumberText(const char* text) {
  if (!text) return 0.0;
  const char* end = text;
  while (end < text + kExaminedCharacters && *end) ++end;

  const char* p = text;
  double sign = 1.0;
  if (p < end && *p == '-') {
    sign = -1.0;
    ++p;
  }
  const double whole = takeWholeDigits(p, end);
  if (p >= end || (*p != ',' && *p != '.' && *p != 'k')) return whole * sign;

  const bool thousands = *p == 'k';
  ++p;
  int zeros = 0;
  for (; p < end && *p == '0'; ++p) ++zeros;
  int digits = 1;
  // The engines' own power: a typed value becomes a parameter value, which
  // must not depend on the C library's variant.
  const double fraction = takeFractionDigits(p, end, &digits) * krvPow(0.1, digits + zeros);
  if (thousands) return (whole * 1000 + std::trunc(fraction * 1000)) * sign;
  return (whole + fraction) * sign;
}
