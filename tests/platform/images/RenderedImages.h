// Every image of an edition as the image generator drew it at build time (the
// PNG files beside the edition's image table), as PNG bytes and pixels, read
// once per test process: the tests check what the deliverables embed without
// drawing a whole edition again in the process of every case.
#pragma once

#include <cairo.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditionImageFolders.h"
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

inline std::vector<unsigned char> readDrawnImage(const std::string& edition, uint32_t id) {
  for (const EditionImageFolder& folder : kEditionImageFolders) {
    if (edition != folder.edition) continue;
    const std::string path = std::string(folder.path) + "/" + std::to_string(id) + ".png";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the generator wrote no " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  throw std::runtime_error("no image folder of " + edition);
}

inline const std::vector<RenderedImage>& renderedEdition(const std::string& edition) {
  static std::map<std::string, std::vector<RenderedImage>> cache;
  auto found = cache.find(edition);
  if (found != cache.end()) return found->second;
  std::vector<RenderedImage> images;
  if (auto recipes = krvimg::findEdition(edition)) {
    for (const krvimg::ImageRecipe& recipe : recipes->images) {
      std::vector<unsigned char> png = readDrawnImage(edition, recipe.id);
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
