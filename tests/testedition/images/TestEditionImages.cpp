// Probe images of the test edition: flat colours, so a drawn frame is a pixel read.
#include <string_view>

#include "EditionRegistry.h"

namespace krvimg {

namespace {

struct Rgb {
  int r, g, b;
};

// Opaque and on whole stored pixels, so every pixel is exactly the colour given.
void fill(cairo_t* cr, double left, double top, double width, double height, Rgb colour) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
  cairo_rectangle(cr, left, top, width, height);
  cairo_fill(cr);
}

// A flat image of the given stored size.
ImageRecipe plate(uint32_t id, int width, int height, Rgb colour) {
  return {id, width, height, 1, 1, [=](cairo_t* cr) { fill(cr, 0, 0, width / 2.0, height / 2.0, colour); }};
}

std::vector<ImageRecipe> images() {
  constexpr std::string_view kNotAPng = "not a png at all";
  return {
      // 100: a 20 x 10 plate of one colour.
      plate(100, 20, 10, {200, 120, 40}),
      // 101: a film strip of three 8 x 8 frames stacked: red, green, blue.
      {101, 8, 24, 3, 1,
       [](cairo_t* cr) {
         const Rgb frames[] = {{220, 20, 20}, {20, 200, 40}, {30, 40, 210}};
         for (int f = 0; f < 3; ++f) fill(cr, 0, 4.0 * f, 4, 4, frames[f]);
       }},
      // 102: a 6 x 8 image whose pixel (x, y) is (10x, 10y, 0, 255).
      {102, 6, 8, 1, 1,
       [](cairo_t* cr) {
         for (int y = 0; y < 8; ++y)
           for (int x = 0; x < 6; ++x) fill(cr, x / 2.0, y / 2.0, 0.5, 0.5, {10 * x, 10 * y, 0});
       }},
      // 103: bytes that are not a PNG.
      {103, 0, 0, 1, 1, nullptr, std::vector<unsigned char>(kNotAPng.begin(), kNotAPng.end())},
      // 90001: the logo: 240 x 240 of one colour.
      plate(90001, 240, 240, {90, 90, 96}),
  };
}

const EditionRegistration kImages(KRV_EDITION_ID, images);

}  // namespace

}  // namespace krvimg
