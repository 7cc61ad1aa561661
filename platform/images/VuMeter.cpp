#include "VuMeter.h"

#include <cmath>
#include <string>

#include "Paint.h"

namespace krvimg {

namespace {

// Direction of the needle for a gain-reduction reading in dB. The meter's
// value is the reduction, 1 - gain: at rest (0 dB) the needle stands at the
// upper left, and it swings right as the reduction grows.
double needleAngle(double db) {
  // 0 dB gives 120 degrees; -6 dB has a gain of about 0.5 and points almost straight up; -20 dB
  // has a gain of 0.1, so 120 - 54 = 66 degrees.
  const double reduction = 1.0 - std::pow(10.0, db / 20.0);
  return (120.0 - 60.0 * reduction) * M_PI / 180.0;
}

// Angles run counter-clockwise from the right, while cairo's y grows downward, hence the minus.
// The half-pixel shift must match the one in arcBetween, or the marks would leave the arc.
void pointAt(const MeterFace& face, double radius, double angle, double& x, double& y) {
  x = face.pivotX + 0.5 + radius * std::cos(angle);
  y = face.pivotY + 0.5 - radius * std::sin(angle);
}

// The meter control's needle is a 2-pixel line from the pivot; at rest it
// runs along the 0 dB mark and would cover a numeral set on that line.
constexpr double kNeedleWidth = 2.0;
constexpr double kNumeralGap = 1.0;

// Where a numeral goes on its arc: on its mark's line, except the one the
// needle rests on, which turns outwards, past the scale's start, until its
// glyph box keeps a gap from the needle's edge.
double numeralAngle(cairo_t* cr, const char* text, double markAngle, double radius, const TextStyle& style) {
  if (markAngle != needleAngle(0.0)) return markAngle;
  const double halfWidth = textWidth(cr, text, style) * 0.5, halfHeight = style.size * 0.36;
  // The glyph box's reach across the needle's line.
  const double across = halfWidth * std::sin(markAngle) + halfHeight * std::fabs(std::cos(markAngle));
  return markAngle + (kNeedleWidth * 0.5 + kNumeralGap + across) / radius;
}

// The arc between two needle directions, whichever way round they come.
void arcBetween(cairo_t* cr, const MeterFace& face, double radius, double a, double b) {
  // cairo_arc sweeps towards larger angles. Negating for the downward y axis swaps the order, so
  // 66 and 120 become -120 to -66; the other way round it would draw the rest of the circle.
  cairo_arc(cr, face.pivotX + 0.5, face.pivotY + 0.5, radius, -std::fmax(a, b), -std::fmin(a, b));
}

void backlight(cairo_t* cr, const MeterFace& face, bool lit) {
  cairo_rectangle(cr, 0, 0, face.width, face.height);
  cairo_pattern_t* glow = cairo_pattern_create_radial(face.width * 0.5, face.height * 0.75, 2, face.width * 0.5,
                                                      face.height * 0.6, face.width * 0.62);
  if (lit) {
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 0.99, 0.80, 0.45);
    cairo_pattern_add_color_stop_rgb(glow, 0.55, 0.90, 0.58, 0.22);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.52, 0.27, 0.08);
  } else {
    cairo_pattern_add_color_stop_rgb(glow, 0.0, 0.36, 0.33, 0.29);
    cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.19, 0.175, 0.16);
  }
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void scale(cairo_t* cr, const MeterFace& face, bool lit) {
  const Colour ink = lit ? rgb(62, 34, 12) : rgb(28, 26, 24);
  const Colour redInk = lit ? rgb(150, 22, 10) : rgb(70, 30, 26);
  const double arcRadius = face.pivotY - 13.5;
  const double zero = needleAngle(0.0), far = needleAngle(-20.0), red = needleAngle(-6.0);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, ink);
  cairo_new_path(cr);
  arcBetween(cr, face, arcRadius, far, zero);
  cairo_stroke(cr);
  // The heavy-reduction end in red.
  cairo_set_line_width(cr, 2.0);
  setColour(cr, redInk);
  cairo_new_path(cr);
  arcBetween(cr, face, arcRadius - 1.6, far, red);
  cairo_stroke(cr);

  struct Mark {
    double db;
    const char* text;
  };
  const Mark marks[] = {{0, "0"},  {-1, ""}, {-2, "2"},   {-3, ""},  {-4, "4"},
                        {-6, "6"}, {-8, ""}, {-10, "10"}, {-15, ""}, {-20, "20"}};
  TextStyle style;
  style.size = 6.0;
  for (const Mark& m : marks) {
    const double a = needleAngle(m.db);
    const bool major = m.text[0] != '\0';
    double x0, y0, x1, y1;
    pointAt(face, arcRadius - (major ? 3.2 : 2.0), a, x0, y0);
    pointAt(face, arcRadius, a, x1, y1);
    cairo_set_line_width(cr, major ? 0.9 : 0.6);
    setColour(cr, m.db <= -6 ? redInk : ink);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    if (!major) continue;
    const double numeralRadius = arcRadius + 5.5;
    double tx, ty;
    pointAt(face, numeralRadius, numeralAngle(cr, m.text, a, numeralRadius, style), tx, ty);
    style.colour = m.db <= -6 ? redInk : ink;
    drawText(cr, m.text, tx, ty, style);
  }
  TextStyle legend;
  legend.size = 4.8;
  legend.letterSpacing = 0.6;
  legend.colour = ink;
  drawText(cr, "GAIN REDUCTION", face.width * 0.5, face.height - 10.0, legend);
  legend.size = 4.2;
  drawText(cr, "dB", face.width * 0.5, face.height - 4.8, legend);
}

void glass(cairo_t* cr, const MeterFace& face) {
  cairo_rectangle(cr, 0, 0, face.width, face.height);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 0, face.height);
  cairo_pattern_add_color_stop_rgba(sheen, 0.0, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(sheen, 0.4, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(sheen, 1.0, 0, 0, 0, 0.18);
  cairo_set_source(cr, sheen);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
  // Inner shadow of the bezel.
  cairo_set_line_width(cr, 2.0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  // The stroke straddles the edge, so only its inner half, 1 pixel, darkens the face.
  cairo_rectangle(cr, 0, 0, face.width, face.height);
  cairo_stroke(cr);
}

}  // namespace

void paintMeterFace(cairo_t* cr, const MeterFace& face, bool lit) {
  backlight(cr, face, lit);
  scale(cr, face, lit);
  glass(cr, face);
}

}  // namespace krvimg
