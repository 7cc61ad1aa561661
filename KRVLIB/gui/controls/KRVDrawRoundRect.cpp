#include "KRVDrawRoundRect.h"

#include <cmath>

namespace {

constexpr double kStep = M_PI / 16;

// Eight points of a quarter circle around (cx, cy), from firstStep x pi/16 on;
// y grows downward.
void addArc(KRVPoint* out, int& n, double cx, double cy, double q, int firstStep) {
  for (int s = firstStep; s < firstStep + 8; ++s) {
    const double a = s * kStep;
    out[n++] = {cx + q * std::cos(a), cy - q * std::sin(a)};
  }
}

// From (left + q, top) around the four corners, counter-clockwise on screen.
void roundRectOutline(const KRVRect& r, double q, KRVPoint (&p)[kKRVRoundRectPoints]) {
  const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
  int n = 0;
  p[n++] = {l + q, t};
  addArc(p, n, l + q, t + q, q, 9);
  p[n++] = {l, t + q};
  p[n++] = {l, b - q};
  addArc(p, n, l + q, b - q, q, 17);
  p[n++] = {l + q, b};
  p[n++] = {rt - q, b};
  addArc(p, n, rt - q, b - q, q, 25);
  p[n++] = {rt, b - q};
  p[n++] = {rt, t + q};
  addArc(p, n, rt - q, t + q, q, 1);
  p[n++] = {rt - q, t};
  p[n++] = {l + q, t};
}

}  // namespace

void drawRoundRect(const KRVRect& rect, KRVDrawStyle style, KRVDrawContext* context, double radius) {
  if (!context) return;
  KRVPoint points[kKRVRoundRectPoints];
  roundRectOutline(rect, radius, points);
  context->drawPolygon(points, kKRVRoundRectPoints, style);
}
