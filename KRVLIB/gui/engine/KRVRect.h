// A rectangle in unzoomed editor pixels, y downwards. Same layout as the
// toolkit's rectangle, which the implementation copies bit for bit.
#pragma once

struct KRVRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};
