#include "KRVZoomRule.h"

#include <cmath>

void clampZoom(double* zoom) {
  if (!zoom) return;
  // NaN is not a zoom anyone asked for.
  if (std::isnan(*zoom) || *zoom <= 0.01) *zoom = 1.0;
  if (*zoom < 0.7) *zoom = 0.7;
  if (*zoom > 4.0) *zoom = 4.0;
}
