#include "MeasuringContext.h"

#include <cairo.h>

namespace krvtk {

namespace {
cairo_t* scratch() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_surface_destroy(surface);  // the cairo context keeps it
  return cr;
}
}  // namespace

// The base takes a reference of its own; ours goes at once.
MeasuringContext::MeasuringContext() : DrawContext(scratch(), {0, 0, 1, 1}) { cairo_destroy(cr); }

}  // namespace krvtk
