// The maker's emblem: a round badge with a wave-barred H and the maker's name.
#pragma once

#include <cairo.h>

namespace krvimg {

// Draws the badge into the square (x, y, x + size, y + size); outside the disc stays clear.
void paintLogo(cairo_t* cr, double x, double y, double size);

}  // namespace krvimg
