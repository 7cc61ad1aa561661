// The panel background: cream enamel with the product name, the meter's bezel
// and the printed scales of every dial placed on it.
#pragma once

#include <cairo.h>

#include "PanelLayout.h"

namespace krvimg {

void paintPanel(cairo_t* cr, const PanelLayout& layout);

// The part of the panel inside box, drawn from the box's top-left corner.
void paintPanelPatch(cairo_t* cr, const PanelLayout& layout, const Box& box);

}  // namespace krvimg
