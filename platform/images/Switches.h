// Switches and lamp buttons; every one holds its frames stacked vertically.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace krvimg {

// A slider in a vertical slot; frame p shows the slider in position p from the top.
void paintVerticalSwitch(cairo_t* cr, double width, double frameHeight, int positions);

// A slider in a horizontal slot across the top of the frame with a label over
// each position; frame p shows the slider in position p from the left. The
// frame's lower part stays clear for what the panel puts there.
void paintHorizontalSwitch(cairo_t* cr, double width, double frameHeight, const std::vector<std::string>& labels);

// A push button with a lamp: the upper frame off, the lower frame on.
void paintLampButton(cairo_t* cr, double width, double frameHeight, const std::string& text);

}  // namespace krvimg
