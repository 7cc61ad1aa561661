// Rendering an image recipe into RGBA pixels and PNG bytes.
#pragma once

#include <cairo.h>

#include <vector>

#include "ImageRecipe.h"

namespace krvimg {

// The caller destroys the surface.
cairo_surface_t* renderImage(const ImageRecipe& recipe);

// Always 8 bits per channel with alpha (PNG colour type 6).
std::vector<unsigned char> encodePng(cairo_surface_t* surface);

// The bytes an image table stores for the recipe: its drawing as a PNG, or its verbatim bytes.
std::vector<unsigned char> encodeImage(const ImageRecipe& recipe);

}  // namespace krvimg
