// Every image of an edition drawn once per test process, as PNG bytes and pixels.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditionRegistry.h"
#include "PngProbe.h"
#include "Raster.h"

// One drawn image in three forms. Copies are cheap on the pixel side, because they share one cairo
// surface, which is destroyed with its last owner.
struct RenderedImage {
  krvimg::ImageRecipe recipe;
  std::vector<unsigned char> png;
  std::shared_ptr<cairo_surface_t> pixels;  // decoded back from png
};

// Draws and encodes an edition on the first request and keeps the result in a function-local
// static, so later calls return the same vector. A name that findEdition does not know is cached
// too, as an empty vector.
inline const std::vector<RenderedImage>& renderedEdition(const std::string& edition) {
  static std::map<std::string, std::vector<RenderedImage>> cache;
  auto found = cache.find(edition);
  if (found != cache.end()) return found->second;
  std::vector<RenderedImage> images;
  if (auto recipes = krvimg::findEdition(edition)) {
    for (const krvimg::ImageRecipe& recipe : recipes->images) {
      std::vector<unsigned char> png = krvimg::encodeImage(recipe);
      std::shared_ptr<cairo_surface_t> decoded(decodePng(png.data(), png.size()), cairo_surface_destroy);
      images.push_back({recipe, std::move(png), decoded});
    }
  }
  return cache.emplace(edition, std::move(images)).first->second;
}

// Throws for an unknown id as well as an unknown edition, since the latter yields an empty list to
// search.
inline const RenderedImage& renderedImage(const std::string& edition, uint32_t id) {
  for (const RenderedImage& image : renderedEdition(edition))
    if (image.recipe.id == id) return image;
  throw std::runtime_error("no image " + std::to_string(id) + " in " + edition);
}
