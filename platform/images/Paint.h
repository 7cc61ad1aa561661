// Drawing helpers shared by every image family. All coordinates are logical
// pixels; the raster is set up at twice that scale before anything is drawn.
#pragma once

#include <cairo.h>

#include <string>

namespace krvimg {

struct Colour {
  double r, g, b, a = 1.0;
};

inline Colour rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

struct Box {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  double centreX() const { return (left + right) * 0.5; }
  double centreY() const { return (top + bottom) * 0.5; }
};

enum class Align { Left, Centre, Right };

struct TextStyle {
  double size = 7.0;  // pixel height of the em box
  bool bold = true;
  Colour colour = rgb(90, 85, 70);
  Align align = Align::Centre;
  double letterSpacing = 0.0;  // extra pixels between letters
  const char* family = "Liberation Sans";
};

void setColour(cairo_t* cr, const Colour& c);
void roundedRect(cairo_t* cr, const Box& box, double radius);
void fillCircle(cairo_t* cr, double x, double y, double radius, const Colour& c);

// Text centred vertically on y; horizontally placed on x by the style's alignment.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);

// A dial's travel: position 0 at half past seven, 0.5 at the top, 1 at half past four.
double dialAngle(double position);
void polar(double cx, double cy, double radius, double angle, double& x, double& y);

// A soft round shadow under a raised part.
void softShadow(cairo_t* cr, double x, double y, double radius, double strength);

// Fine deterministic grain over the current clip, aligned to logical coordinates.
void paintGrain(cairo_t* cr, double strength, unsigned seed);

// A width x height surface filled top to bottom from one colour to another, with grain.
void paintGrainedGradient(cairo_t* cr, double width, double height, const Colour& top, const Colour& bottom,
                          double grain, unsigned seed);

// A slotted screw head, its slot turned by the given angle.
void drawScrew(cairo_t* cr, double x, double y, double radius, double slotAngle);

// A small round lamp, lit or dark, in the given hue.
void drawLamp(cairo_t* cr, double x, double y, double radius, bool lit, const Colour& hue);

}  // namespace krvimg
