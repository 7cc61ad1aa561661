// Film strips of a rotary knob: the same knob body turned once per frame.
#pragma once

#include <cairo.h>

#include "PanelLayout.h"

namespace krvimg {

// A knob body of the given radius with its pointer at angle (radians, clockwise from the top).
void paintKnob(cairo_t* cr, double cx, double cy, double radius, double angle);

// Every frame of the dial: frame i shows value i / (frames - 1) and sits in
// column i / rows, row i % rows, rows = frames / columns taken up.
void paintKnobStrip(cairo_t* cr, const Dial& dial);

// The scale printed on the panel around the dial: marks and value labels.
void paintDialScale(cairo_t* cr, const Dial& dial);

}  // namespace krvimg
