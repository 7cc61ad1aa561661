// An RGBA colour, 255 opaque (toolkit colour layout).
#pragma once

#include <cstdint>

struct KRVColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
};
