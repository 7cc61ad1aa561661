/*
 * Turns an image recipe into pixels and then into PNG bytes. encodeImage runs the whole path:
 * verbatim bytes are returned as they are, otherwise renderImage paints onto a cairo surface and
 * encodePng converts it row by row. Whoever calls renderImage owns the surface, so encodeImage
 * destroys it on success and on failure. Errors reported by cairo or libpng leave as
 * std::runtime_error.
 */
#include "Raster.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <stdexcept>

namespace krvimg {

cairo_surface_t* renderImage(const ImageRecipe& recipe) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.width, recipe.height);
  cairo_t* cr = cairo_create(surface);
  // The recipe's size is in raster pixels, so a width of 200 gives the painter 100 logical units.
  cairo_scale(cr, 2.0, 2.0);
  cairo_save(cr);
  if (recipe.paint) recipe.paint(cr);
  cairo_restore(cr);
  // A cairo context keeps its first error, so this one check covers surface creation and all
  // painting. It must be read before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  }
  cairo_surface_flush(surface);
  return surface;
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The bytes stay in memory, so there is nothing to flush. With a null callback libpng would fall
// back to its own flush, which expects a FILE.
void flushNothing(png_structp) {}

// cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
std::vector<unsigned char> straightRgbaRow(const unsigned char* row, int width) {
  std::vector<unsigned char> out(static_cast<size_t>(width) * 4);
  const auto* pixels = reinterpret_cast<const uint32_t*>(row);
  for (int x = 0; x < width; ++x) {
    const uint32_t p = pixels[x];
    const unsigned a = p >> 24;
    unsigned char* o = &out[static_cast<size_t>(x) * 4];
    for (int c = 0; c < 3; ++c) {
      const unsigned v = (p >> (16 - 8 * c)) & 255u;
      // Undoes the premultiplication, rounding to nearest: alpha 128 and stored 64 give (16320 +
      // 64) / 128 = 128. Alpha 0 must skip the division and yields black.
      o[c] = static_cast<unsigned char>(a ? (v * 255u + a / 2) / a : 0u);
    }
    o[3] = static_cast<unsigned char>(a);
  }
  return out;
}

}  // namespace

// Written with libpng rather than cairo, which drops the alpha channel of opaque images.
std::vector<unsigned char> encodePng(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || !data)
    throw std::runtime_error("PNG encoding needs an ARGB image");

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("PNG encoder unavailable");
  }
  std::vector<unsigned char> bytes;
  std::vector<std::vector<unsigned char>> rows;
  // libpng reports errors by jumping back here. bytes and rows are declared earlier, so the jump
  // does not leave their scope.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    rows.push_back(straightRgbaRow(data + static_cast<size_t>(y) * stride, width));
    png_write_row(png, rows.back().data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::vector<unsigned char> encodeImage(const ImageRecipe& recipe) {
  if (!recipe.verbatim.empty()) return recipe.verbatim;
  cairo_surface_t* surface = renderImage(recipe);
  try {
    std::vector<unsigned char> png = encodePng(surface);
    cairo_surface_destroy(surface);
    return png;
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
}

}  // namespace krvimg
