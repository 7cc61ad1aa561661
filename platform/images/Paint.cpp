/*
 * Holds the shared drawing primitives for shapes, text, dial geometry, shadows, grain, screws and
 * lamps, working on the caller's cairo context in its current units. Measuring and drawing text
 * both go through makeLayout, so textWidth agrees with what drawText puts down. Shapes leave their
 * source, line width and cap set on the context, so callers have to set their own before they
 * stroke.
 */
#include "Paint.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace krvimg {

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, const Box& box, double radius) {
  // Limits the radius to half the shorter side, so the corner arcs cannot overlap: a 20 by 8 box
  // asked for 6 gets 4.
  const double r = std::fmin(radius, std::fmin(box.width(), box.height()) * 0.5);
  // Starts a new piece with no line from the previous point. The path is only built here; the
  // caller fills or strokes it.
  cairo_new_sub_path(cr);
  cairo_arc(cr, box.right - r, box.top + r, r, -M_PI / 2, 0);
  cairo_arc(cr, box.right - r, box.bottom - r, r, 0, M_PI / 2);
  cairo_arc(cr, box.left + r, box.bottom - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, box.left + r, box.top + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillCircle(cairo_t* cr, double x, double y, double radius, const Colour& c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  setColour(cr, c);
  cairo_fill(cr);
}

namespace {

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // Metrics unhinted so the text scales with the raster and looks the same at any size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  // The layout has to be told that its context's options changed, or it may keep metrics worked
  // out earlier.
  pango_layout_context_changed(layout);
  cairo_font_options_destroy(options);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.family);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size counts in the context's units and not in points, so a resolution setting does
  // not alter it.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  if (style.letterSpacing != 0.0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  g_object_unref(layout);
  return static_cast<double>(logical.width) / PANGO_SCALE - style.letterSpacing;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  // Trailing letter spacing would push centred text to the left.
  const double width = static_cast<double>(logical.width) / PANGO_SCALE - style.letterSpacing;
  double left = x;
  if (style.align == Align::Centre) left = x - width * 0.5;
  if (style.align == Align::Right) left = x - width;
  // Centre on the cap height: the baseline sits 0.36 em below y.
  const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
  // Pango places a layout by its top, so the wanted baseline is turned into one: size 10 with the
  // baseline 12 down gives y + 3.6 - 12 = y - 8.4.
  const double top = y + style.size * 0.36 - baseline;
  cairo_save(cr);
  setColour(cr, style.colour);
  cairo_move_to(cr, left, top);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

// The travel spans 270 degrees: 0 gives -135, 0.5 gives 0 and 1 gives +135 degrees, returned in
// radians. Positions outside 0 to 1 are not limited.
double dialAngle(double position) { return (position - 0.5) * 1.5 * M_PI; }

// Angle 0 points up and angles grow clockwise, as y runs down: a quarter turn gives (cx + radius,
// cy).
void polar(double cx, double cy, double radius, double angle, double& x, double& y) {
  x = cx + radius * std::sin(angle);
  y = cy - radius * std::cos(angle);
}

// Full strength holds out to 0.7 of the radius and then fades to nothing: a strength of 0.45 is
// down to 0.225 at 0.85 of the radius.
void softShadow(cairo_t* cr, double x, double y, double radius, double strength) {
  cairo_pattern_t* shade = cairo_pattern_create_radial(x, y, radius * 0.7, x, y, radius);
  cairo_pattern_add_color_stop_rgba(shade, 0.0, 0, 0, 0, strength);
  cairo_pattern_add_color_stop_rgba(shade, 1.0, 0, 0, 0, 0.0);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void paintGrain(cairo_t* cr, double strength, unsigned seed) {
  // One raster pixel per grain cell: a tile at twice the logical density.
  const int tile = 256;
  cairo_surface_t* noise = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tile, tile);
  cairo_surface_flush(noise);
  unsigned char* data = cairo_image_surface_get_data(noise);
  const int stride = cairo_image_surface_get_stride(noise);
  // The seed alone decides the sequence, so repeated paintings match. Unsigned overflow wraps and
  // is well defined.
  uint32_t state = seed * 2654435761u + 12345u;
  for (int y = 0; y < tile; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < tile; ++x) {
      state = state * 1664525u + 1013904223u;
      // The top eight bits are taken because the low bits of this kind of generator repeat after
      // short cycles. The lowest of the eight picks light or dark, the other seven the amount.
      const uint32_t v = state >> 24;
      const bool light = v & 1u;
      // At strength 0.09 the largest result is 127 * 0.09, cut to 11 of 255. Premultiplied colour
      // must not exceed alpha, and reusing alpha as the white shade keeps to that.
      const uint32_t alpha = static_cast<uint32_t>((v >> 1) * strength);
      const uint32_t shade = light ? alpha : 0u;  // premultiplied white or black
      row[x] = (alpha << 24) | (shade << 16) | (shade << 8) | shade;
    }
  }
  // Cairo must be told that the pixels were written directly, or it may use stale contents.
  cairo_surface_mark_dirty(noise);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(noise);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t matrix;
  // The pattern matrix maps drawing units to tile pixels, so a factor of 2 shrinks the tile: its
  // 256 cells cover 128 units and then repeat.
  cairo_matrix_init_scale(&matrix, 2.0, 2.0);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(noise);
}

void drawScrew(cairo_t* cr, double x, double y, double radius, double slotAngle) {
  softShadow(cr, x, y + radius * 0.25, radius * 1.5, 0.3);
  cairo_pattern_t* metal = cairo_pattern_create_linear(x - radius, y - radius, x + radius, y + radius);
  cairo_pattern_add_color_stop_rgb(metal, 0.0, 0.86, 0.85, 0.82);
  cairo_pattern_add_color_stop_rgb(metal, 1.0, 0.45, 0.44, 0.42);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  cairo_set_line_width(cr, 0.4);
  setColour(cr, rgb(60, 58, 55, 0.8));
  cairo_stroke(cr);
  // slotAngle is measured from the x axis, unlike the angles polar takes, which start at the top.
  // The slot reaches 0.75 of the radius to either side.
  const double dx = std::cos(slotAngle) * radius * 0.75, dy = std::sin(slotAngle) * radius * 0.75;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, radius * 0.28);
  setColour(cr, rgb(55, 52, 48));
  cairo_move_to(cr, x - dx, y - dy);
  cairo_line_to(cr, x + dx, y + dy);
  cairo_stroke(cr);
}

void drawLamp(cairo_t* cr, double x, double y, double radius, bool lit, const Colour& hue) {
  fillCircle(cr, x, y, radius + 0.7, rgb(40, 38, 36));
  if (lit) {
    // The glow lies over the dark ring and under the body. It reaches 2.6 radii, so a lit lamp of
    // radius 4 colours the panel up to 10.4 from its centre.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius * 2.6);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, hue.r, hue.g, hue.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, hue.r, hue.g, hue.b, 0.0);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius * 2.6, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
  cairo_pattern_t* body = cairo_pattern_create_radial(x - radius * 0.3, y - radius * 0.35, 0, x, y, radius);
  if (lit) {
    cairo_pattern_add_color_stop_rgb(body, 0.0, 1.0, 0.97, 0.85);
    cairo_pattern_add_color_stop_rgb(body, 0.45, hue.r, hue.g, hue.b);
    cairo_pattern_add_color_stop_rgb(body, 1.0, hue.r * 0.6, hue.g * 0.5, hue.b * 0.4);
  } else {
    cairo_pattern_add_color_stop_rgb(body, 0.0, hue.r * 0.45 + 0.12, hue.g * 0.35 + 0.1, hue.b * 0.3 + 0.08);
    cairo_pattern_add_color_stop_rgb(body, 1.0, hue.r * 0.2, hue.g * 0.15, hue.b * 0.12);
  }
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
}

void paintGrainedGradient(cairo_t* cr, double width, double height, const Colour& top, const Colour& bottom,
                          double grain, unsigned seed) {
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_pattern_t* base = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(base, 0.0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(base, 1.0, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, base);
  cairo_fill(cr);
  cairo_pattern_destroy(base);
  // paintGrain covers everything inside the current clip, so the clip holds it to the rectangle
  // and the restore lifts that limit again.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  paintGrain(cr, grain, seed);
  cairo_restore(cr);
}

}  // namespace krvimg
