/*
 * Paints the emblem on a fixed 120 by 120 grid that paintLogo scales to the asked size, so the
 * inner positions, line widths and lettering are all in grid units. Disc, H and name are laid over
 * each other in that order.
 */
#include "Logo.h"

#include <cmath>

#include "Paint.h"

namespace krvimg {

namespace {

const Colour kGold = rgb(214, 176, 104);

void badge(cairo_t* cr) {
  cairo_pattern_t* disc = cairo_pattern_create_radial(48, 38, 4, 60, 60, 58);
  cairo_pattern_add_color_stop_rgb(disc, 0.0, 0.13, 0.25, 0.31);
  cairo_pattern_add_color_stop_rgb(disc, 1.0, 0.04, 0.09, 0.12);
  cairo_new_path(cr);
  cairo_arc(cr, 60, 60, 57, 0, 2 * M_PI);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
  cairo_set_line_width(cr, 1.6);
  setColour(cr, kGold);
  cairo_new_path(cr);
  cairo_arc(cr, 60, 60, 53, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_new_path(cr);
  cairo_arc(cr, 60, 60, 50, 0, 2 * M_PI);
  cairo_stroke(cr);
}

void wavedH(cairo_t* cr) {
  setColour(cr, kGold);
  roundedRect(cr, {38, 26, 47, 74}, 2.5);
  cairo_fill(cr);
  roundedRect(cr, {73, 26, 82, 74}, 2.5);
  cairo_fill(cr);
  // The cross bar is one period of a wave, running past both posts.
  cairo_set_line_width(cr, 5.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  for (int i = 0; i <= 48; ++i) {
    const double x = 31 + 58.0 * i / 48;
    // Minus makes the wave start upward, as y runs down: 44 at i = 12, 50 again at 24 and 56 at
    // 36. x runs from 31 to 89, 7 units past the posts' outer edges at 38 and 82.
    const double y = 50 - 6.0 * std::sin(2 * M_PI * i / 48);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

}  // namespace

void paintLogo(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // size must not be zero, as cairo answers a zero scale by putting cr into an error state.
  cairo_scale(cr, size / 120.0, size / 120.0);
  badge(cr);
  wavedH(cr);
  TextStyle name;
  name.size = 10.5;
  name.letterSpacing = 2.2;
  name.colour = kGold;
  drawText(cr, "HALCYRA", 60, 89, name);
  cairo_restore(cr);
}

}  // namespace krvimg
