/*
 * Paints strips of frames for slide switches and lamp buttons. Each public painter loops over its
 * frames, moves the origin down by one frame height inside a save and restore pair, and draws in
 * frame-local coordinates. Parts are layered by drawing order: the slot first, the slider block
 * over it, and the lamp and text over a button cap. Nothing clips to a frame, so sizes must leave
 * room for the fixed-size parts.
 */
#include "Switches.h"

#include <cmath>

#include "Paint.h"

namespace krvimg {

namespace {

const Colour kAmber = rgb(255, 150, 40);

// The pale shape is 0.6 larger at the sides and 0.9 lower than the well painted over it, so only a
// thin rim shows, widest along the bottom.
void slot(cairo_t* cr, const Box& box) {
  roundedRect(cr, {box.left - 0.6, box.top - 0.6, box.right + 0.6, box.bottom + 0.9}, 3.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
  roundedRect(cr, box, 2.6);
  cairo_pattern_t* well = cairo_pattern_create_linear(0, box.top, 0, box.bottom);
  cairo_pattern_add_color_stop_rgb(well, 0.0, 0.08, 0.075, 0.07);
  cairo_pattern_add_color_stop_rgb(well, 1.0, 0.22, 0.21, 0.2);
  cairo_set_source(cr, well);
  cairo_fill(cr);
  cairo_pattern_destroy(well);
}

// A brushed metal block with grip grooves across its long side.
void sliderBlock(cairo_t* cr, const Box& box, bool gripAcross) {
  roundedRect(cr, {box.left, box.top + 1.0, box.right, box.bottom + 1.6}, 2.0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  roundedRect(cr, box, 2.0);
  cairo_pattern_t* metal = cairo_pattern_create_linear(0, box.top, 0, box.bottom);
  cairo_pattern_add_color_stop_rgb(metal, 0.0, 0.93, 0.92, 0.89);
  cairo_pattern_add_color_stop_rgb(metal, 0.5, 0.74, 0.73, 0.70);
  cairo_pattern_add_color_stop_rgb(metal, 1.0, 0.52, 0.51, 0.49);
  cairo_set_source(cr, metal);
  // Keeps the path so that the stroke below can outline the same shape; a plain fill would clear
  // it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  cairo_set_line_width(cr, 0.5);
  setColour(cr, rgb(70, 68, 64));
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.6);
  const int grooves = 4;
  for (int g = 0; g < grooves; ++g) {
    // f takes 0.2, 0.4, 0.6 and 0.8, which keeps the grooves in the middle of the block: on one 16
    // high they lie 5.6, 7.2, 8.8 and 10.4 below its top.
    const double f = (g + 1.0) / (grooves + 1.0);
    if (gripAcross) {
      const double y = box.top + box.height() * (0.25 + 0.5 * f);
      setColour(cr, rgb(80, 78, 74, 0.8));
      cairo_move_to(cr, box.left + 3, y);
      cairo_line_to(cr, box.right - 3, y);
      cairo_stroke(cr);
    } else {
      const double x = box.left + box.width() * (0.25 + 0.5 * f);
      setColour(cr, rgb(80, 78, 74, 0.8));
      cairo_move_to(cr, x, box.top + 3);
      cairo_line_to(cr, x, box.bottom - 3);
      cairo_stroke(cr);
    }
  }
}

// The shadow reaches 1.6 below the face, so callers must leave that much room under it. The lit
// state only darkens the top of the gradient slightly.
void buttonCap(cairo_t* cr, const Box& face, bool on) {
  roundedRect(cr, {face.left - 0.6, face.top - 0.6, face.right + 0.6, face.bottom + 1.6}, 3.4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  roundedRect(cr, face, 3.0);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, face.top, 0, face.bottom);
  const double top = on ? 0.30 : 0.34;
  cairo_pattern_add_color_stop_rgb(body, 0.0, top, top - 0.01, top - 0.02);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.13, 0.125, 0.12);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, 0.6);
  setColour(cr, rgb(20, 19, 18));
  cairo_stroke(cr);
}

}  // namespace

void paintVerticalSwitch(cairo_t* cr, double width, double frameHeight, int positions) {
  // With three positions in a frame 60 high, a cell is 20, the slider centres lie at 10, 30 and
  // 50, and the slot runs from 7 to 53.
  const double cell = frameHeight / positions;
  const double slotLeft = width * 0.5 - 6, slotRight = width * 0.5 + 6;
  for (int frame = 0; frame < positions; ++frame) {
    cairo_save(cr);
    cairo_translate(cr, 0, frame * frameHeight);
    slot(cr, {slotLeft, cell * 0.35, slotRight, frameHeight - cell * 0.35});
    for (int p = 0; p < positions; ++p) drawLamp(cr, width * 0.5 - 15, cell * (p + 0.5), 2.2, p == frame, kAmber);
    const double cy = cell * (frame + 0.5);
    sliderBlock(cr, {width * 0.5 - 11, cy - 8, width * 0.5 + 11, cy + 8}, true);
    cairo_restore(cr);
  }
}

void paintHorizontalSwitch(cairo_t* cr, double width, double frameHeight, const std::vector<std::string>& labels) {
  const int positions = static_cast<int>(labels.size());
  // One cell per label: three labels over a width of 120 put centres at 20, 60 and 100 and the
  // slot from 12 to 108. An empty list draws nothing, as the loop never runs.
  const double cell = width / positions;
  for (int frame = 0; frame < positions; ++frame) {
    cairo_save(cr);
    cairo_translate(cr, 0, frame * frameHeight);
    for (int p = 0; p < positions; ++p) {
      TextStyle style;
      style.size = 6.5;
      style.letterSpacing = 0.4;
      style.colour = p == frame ? rgb(150, 52, 24) : rgb(90, 85, 70);
      drawText(cr, labels[p], cell * (p + 0.5), 6.5, style);
    }
    slot(cr, {cell * 0.5 - 8, 18, width - cell * 0.5 + 8, 30});
    const double cx = cell * (frame + 0.5);
    sliderBlock(cr, {cx - 9, 15, cx + 9, 33}, false);
    cairo_restore(cr);
  }
}

void paintLampButton(cairo_t* cr, double width, double frameHeight, const std::string& text) {
  // The flat cap ends 1.8 above the frame's bottom, so its shadow, 1.6 lower, stays inside the
  // frame.
  const bool tall = frameHeight > width;
  // A tall button keeps its lamp on the panel above a square cap.
  const Box face =
      tall ? Box{4.0, 24.0, width - 4.0, frameHeight - 8.0} : Box{1.0, 1.0, width - 1.0, frameHeight - 1.8};
  TextStyle style;
  style.size = tall ? 7.0 : 6.5;
  style.letterSpacing = 0.5;
  for (int frame = 0; frame < 2; ++frame) {
    const bool on = frame == 1;
    cairo_save(cr);
    cairo_translate(cr, 0, frame * frameHeight);
    buttonCap(cr, face, on);
    style.colour = on ? rgb(255, 214, 150) : rgb(190, 184, 170);
    if (tall) {
      drawLamp(cr, width * 0.5, 11.0, 3.2, on, kAmber);
      drawText(cr, text, face.centreX(), face.centreY(), style);
    } else {
      // The flat face runs from 1 to frameHeight - 1.8, so its middle is 0.4 above the frame's.
      // The text moves 4.5 right to make room for the lamp.
      drawLamp(cr, 7.5, frameHeight * 0.5 - 0.4, 2.2, on, kAmber);
      drawText(cr, text, width * 0.5 + 4.5, frameHeight * 0.5 - 0.4, style);
    }
    cairo_restore(cr);
  }
}

}  // namespace krvimg
