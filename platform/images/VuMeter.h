// The needle meter's scale, lit and unlit. The needle itself is drawn by the
// meter control as a line from the pivot; the scale follows its law: value v
// (a gain, 1 = no reduction) points at 120 - 60 v degrees.
#pragma once

#include <cairo.h>

namespace krvimg {

struct MeterFace {
  double width, height;   // logical size of the scale image
  double pivotX, pivotY;  // the needle's pivot relative to the image
};

void paintMeterFace(cairo_t* cr, const MeterFace& face, bool lit);

}  // namespace krvimg
