/*
 * Formats a linear gain as decibels with std::to_chars, which neither pads nor terminates, so both
 * are done by hand.
 */
#include "KRVMeterText.h"

#include <charconv>
#include <cmath>
#include <cstring>

void krvWriteMeterText(double gain, char* text) {
  if (gain < 0.0001) {
    std::strcpy(text, "-oo");
    return;
  }
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits - 1, 20.0 * std::log10(gain), std::chars_format::fixed, 2).ptr;
  const size_t length = size_t(end - digits);
  // A finite value has at least four characters ("0.00"); only "inf" or "nan" gets a space.
  const size_t pad = length < 4 ? 4 - length : 0;
  std::memset(text, ' ', pad);
  std::memcpy(text + pad, digits, length);
  text[pad + length] = '\0';
}
