// One image of an edition's table and the edition itself: a list of such recipes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krvimg {

struct ImageRecipe {
  uint32_t id;
  int width;  // stored pixels, twice the logical size
  int height;
  int frames = 1;  // film strips: frames counted down each column first
  int columns = 1;
  std::function<void(cairo_t*)> paint;  // draws in logical pixels
};

struct Edition {
  std::string id;           // the edition id the build uses
  std::string deliverable;  // folder name of its PNGs
  std::vector<ImageRecipe> images;
};

Edition makeQuillonHXEdition();
Edition makeQuillonEdition();

std::vector<std::string> editionIds();
std::optional<Edition> findEdition(std::string_view id);

}  // namespace krvimg
