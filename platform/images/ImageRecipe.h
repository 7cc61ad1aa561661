// One image of an edition's table.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace krvimg {

struct ImageRecipe {
  uint32_t id;
  int width;  // stored pixels, twice the logical size
  int height;
  int frames = 1;  // film strips: frames counted down each column first
  int columns = 1;
  std::function<void(cairo_t*)> paint;       // draws in logical pixels
  std::vector<unsigned char> verbatim = {};  // stored as they are instead of drawn (a probe of undecodable data)
};

}  // namespace krvimg
