/*
 * Draws a knob from layers, repeats it once per frame into a grid, and prints the matching scale
 * on the panel. Strip frames and scale labels both send their value through dial.position and
 * dialAngle, so a frame's pointer aims at the label of the same value. The shading stays fixed to
 * a light from above while ridges and pointer turn.
 */
#include "KnobStrip.h"

#include <cmath>

namespace krvimg {

namespace {

const Colour kPointer = rgb(238, 230, 208);
const Colour kScaleInk = rgb(90, 85, 70);

// The ridges lie between 0.87 and 0.99 of the radius, outside the domed top that paintKnob lays
// over the inner 0.8.
void knurledSkirt(cairo_t* cr, double cx, double cy, double radius, double angle) {
  cairo_pattern_t* body = cairo_pattern_create_linear(cx, cy - radius, cx, cy + radius);
  cairo_pattern_add_color_stop_rgb(body, 0.0, 0.30, 0.29, 0.28);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.09, 0.09, 0.09);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // The grip turns with the knob, so it shows the motion between frames.
  const int ridges = radius > 20 ? 60 : 36;
  cairo_set_line_width(cr, std::fmax(0.35, radius * 0.022));
  for (int i = 0; i < ridges; ++i) {
    const double a = angle + 2 * M_PI * i / ridges;
    double x0, y0, x1, y1;
    polar(cx, cy, radius * 0.87, a, x0, y0);
    polar(cx, cy, radius * 0.99, a, x1, y1);
    // Lighter where the ridge faces the light from above.
    const double facing = 0.5 + 0.5 * std::cos(a);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.05 + 0.12 * facing);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
  }
}

void domedTop(cairo_t* cr, double cx, double cy, double radius) {
  cairo_pattern_t* dome =
      cairo_pattern_create_radial(cx - radius * 0.25, cy - radius * 0.45, radius * 0.05, cx, cy, radius);
  cairo_pattern_add_color_stop_rgb(dome, 0.0, 0.36, 0.35, 0.33);
  cairo_pattern_add_color_stop_rgb(dome, 0.6, 0.17, 0.165, 0.16);
  cairo_pattern_add_color_stop_rgb(dome, 1.0, 0.11, 0.105, 0.10);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source(cr, dome);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(dome);
  cairo_set_line_width(cr, std::fmax(0.4, radius * 0.03));
  cairo_pattern_t* rim = cairo_pattern_create_linear(cx, cy - radius, cx, cy + radius);
  cairo_pattern_add_color_stop_rgba(rim, 0.0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(rim, 1.0, 0, 0, 0, 0.5);
  cairo_set_source(cr, rim);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
}

void pointerLine(cairo_t* cr, double cx, double cy, double radius, double angle) {
  double x0, y0, x1, y1;
  polar(cx, cy, radius * 0.38, angle, x0, y0);
  polar(cx, cy, radius * 0.97, angle, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::fmax(1.1, radius * 0.085));
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_move_to(cr, x0, y0 + 0.4);
  cairo_line_to(cr, x1, y1 + 0.4);
  cairo_stroke(cr);
  setColour(cr, kPointer);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

}  // namespace

// Layers go from back to front. The shadow reaches 1.24 radii below the centre: 38.4 for a radius
// of 31, which fits in the 57 that half a 114 high frame offers.
void paintKnob(cairo_t* cr, double cx, double cy, double radius, double angle) {
  softShadow(cr, cx, cy + radius * 0.1, radius * 1.14, 0.45);
  knurledSkirt(cr, cx, cy, radius, angle);
  domedTop(cr, cx, cy, radius * 0.8);
  pointerLine(cr, cx, cy, radius, angle);
}

void paintKnobStrip(cairo_t* cr, const Dial& dial) {
  const int rows = (dial.frames + dial.columns - 1) / dial.columns;
  for (int i = 0; i < dial.frames; ++i) {
    // With 61 frames, frame 30 shows 0.5; a single frame shows 0, which avoids a division by zero.
    const double value = dial.frames > 1 ? static_cast<double>(i) / (dial.frames - 1) : 0.0;
    // Integer division picks the column: with 8 rows, frame 10 goes to column 1, row 2. Cells past
    // the last frame stay unpainted.
    const double x = (i / rows) * dial.frameWidth, y = (i % rows) * dial.frameHeight;
    // The matching restore drops the clip, which would otherwise intersect with the next frame's
    // and leave nothing to draw in. It also undoes the round line cap set by pointerLine, so the
    // ridges look alike in all frames.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, dial.frameWidth, dial.frameHeight);
    cairo_clip(cr);
    paintKnob(cr, x + dial.frameWidth * 0.5, y + dial.frameHeight * 0.5, dial.capRadius,
              dialAngle(dial.position(value)));
    cairo_restore(cr);
  }
}

void paintDialScale(cairo_t* cr, const Dial& dial) {
  const double cx = dial.centreX(), cy = dial.centreY();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int t = 0; t < dial.ticks; ++t) {
    // The last mark is major even when it is off the grid: 12 ticks with majorEvery 5 give major
    // marks at 0, 5, 10 and 11.
    const bool major = t % dial.majorEvery == 0 || t == dial.ticks - 1;
    const double a = dialAngle(dial.ticks > 1 ? static_cast<double>(t) / (dial.ticks - 1) : 0.5);
    double x0, y0, x1, y1;
    polar(cx, cy, dial.tickInner(), a, x0, y0);
    polar(cx, cy, dial.tickOuter(major), a, x1, y1);
    cairo_set_line_width(cr, major ? 0.9 : 0.6);
    setColour(cr, kScaleInk);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
  }
  TextStyle style;
  style.size = dial.labelSize;
  for (const DialLabel& label : dial.labels) {
    const double a = dialAngle(dial.position(label.value));
    double x, y;
    polar(cx, cy, dial.labelRadius(), a, x, y);
    // Wide labels at the sides move out so their inner edge keeps clear of the marks.
    const double spare = textWidth(cr, label.text, style) * 0.5 - style.size * 0.3;
    // sin(a) is negative on the left and positive on the right, so the shift goes outward on both
    // sides and vanishes at the top. A width of 12 at size 6 leaves 4.2 spare, which moves a label
    // at 135 degrees by about 3.
    if (spare > 0) x += std::sin(a) * spare;
    drawText(cr, label.text, x, y, style);
  }
}

}  // namespace krvimg
