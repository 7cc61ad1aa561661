/*
 * Paints the panel in layers, from the enamel up through edges, lettering and meter bezel to dial
 * scales and captions; later layers cover earlier ones, so the order matters. A patch is the same
 * full painting shifted under a smaller surface, which keeps it in step with the panel when a
 * layer changes.
 */
#include "Backgrounds.h"

#include <cmath>

#include "KnobStrip.h"

namespace krvimg {

namespace {

const Colour kInk = rgb(90, 85, 70);

void enamel(cairo_t* cr, const PanelLayout& layout) {
  // The seed is fixed so that the panel and its patches get the same grain.
  paintGrainedGradient(cr, layout.width, layout.height, {0.895, 0.878, 0.826}, {0.812, 0.794, 0.740}, 0.09, 7);
}

// White runs along the left and top edges and dark along the right and bottom, so the panel looks
// raised. The outer lines lie on half units, where a stroke 1 wide fills a whole unit.
void bevel(cairo_t* cr, const PanelLayout& layout) {
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_move_to(cr, 0.5, layout.height - 1);
  cairo_line_to(cr, 0.5, 0.5);
  cairo_line_to(cr, layout.width - 1, 0.5);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 0.25, 0.22, 0.18, 0.6);
  cairo_move_to(cr, layout.width - 0.5, 0.5);
  cairo_line_to(cr, layout.width - 0.5, layout.height - 0.5);
  cairo_line_to(cr, 0.5, layout.height - 0.5);
  cairo_stroke(cr);
  const double inset = 7.0;
  drawScrew(cr, inset, inset, 3.0, 0.4);
  drawScrew(cr, layout.width - inset, inset, 3.0, 1.2);
  drawScrew(cr, inset, layout.height - inset, 3.0, 2.1);
  drawScrew(cr, layout.width - inset, layout.height - inset, 3.0, 0.9);
}

// Pressed-in text: a light edge below the dark letters.
void engraved(cairo_t* cr, const std::string& text, double x, double y, TextStyle style) {
  const Colour ink = style.colour;
  style.colour = rgb(255, 255, 250, 0.6);
  // The light copy goes first, so the dark letters cover all but its lower edge.
  drawText(cr, text, x, y + 0.6, style);
  style.colour = ink;
  drawText(cr, text, x, y, style);
}

void nameplate(cairo_t* cr, const PanelLayout& layout) {
  const Box& plate = layout.namePlate;
  TextStyle name;
  name.size = 19.0;
  name.colour = rgb(64, 58, 48);
  name.letterSpacing = 0.3;
  engraved(cr, layout.product, plate.centreX(), plate.top + 17.0, name);
  TextStyle tag;
  tag.size = 5.2;
  tag.letterSpacing = 1.6;
  tag.colour = rgb(120, 112, 96);
  engraved(cr, layout.tagline, plate.centreX(), plate.top + 31.0, tag);
}

// Three shapes are laid over each other, largest first: a light one 5.5 outside the window (6 at
// the bottom), the dark rim 5 outside and a black one 1 outside. What stays visible is a highlight
// of 0.5, or 1 at the bottom, and a rim 4 wide.
void meterBezel(cairo_t* cr, const PanelLayout& layout) {
  const Box& w = layout.meterWindow;
  roundedRect(cr, {w.left - 5.5, w.top - 5.5, w.right + 5.5, w.bottom + 6.0}, 5.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  roundedRect(cr, {w.left - 5, w.top - 5, w.right + 5, w.bottom + 5}, 4.5);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, w.top - 5, 0, w.bottom + 5);
  cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.16, 0.15, 0.14);
  cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.32, 0.30, 0.28);
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  cairo_rectangle(cr, w.left - 1, w.top - 1, w.width() + 2, w.height() + 2);
  setColour(cr, rgb(12, 11, 10));
  cairo_fill(cr);
}

void makerMark(cairo_t* cr, const PanelLayout& layout) {
  TextStyle maker;
  maker.size = 5.5;
  maker.letterSpacing = 2.0;
  maker.align = Align::Left;
  maker.colour = rgb(110, 102, 88);
  engraved(cr, "HALCYRA", 15.0, 7.2, maker);
}

}  // namespace

void paintPanel(cairo_t* cr, const PanelLayout& layout) {
  enamel(cr, layout);
  bevel(cr, layout);
  makerMark(cr, layout);
  nameplate(cr, layout);
  meterBezel(cr, layout);
  for (const Dial& dial : layout.dials) paintDialScale(cr, dial);
  for (const Caption& caption : layout.captions) {
    TextStyle style;
    style.size = caption.size;
    style.align = caption.align;
    style.letterSpacing = 0.8;
    style.colour = kInk;
    engraved(cr, caption.text, caption.x, caption.y, style);
  }
}

void paintPanelPatch(cairo_t* cr, const PanelLayout& layout, const Box& box) {
  // Moves the box's corner to the origin: a point at (box.left + 3, box.top) lands on (3, 0). The
  // shift stays on cr after the call.
  cairo_translate(cr, -box.left, -box.top);
  paintPanel(cr, layout);
}

}  // namespace krvimg
