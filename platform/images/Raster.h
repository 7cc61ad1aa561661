// Rendering an image spec into RGBA pixels and PNG bytes.
#pragma once

#include "ImageSpec.h"

#include <cairo.h>

#include <vector>

namespace krvimg {

// The caller destroys the surface.
cairo_surface_t* renderImage(const ImageSpec& spec);

// Always 8 bits per channel with alpha (PNG colour type 6).
std::vector<unsigned char> encodePng(cairo_surface_t* surface);

}  // namespace krvimg
