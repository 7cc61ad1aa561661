// The rounded rectangle: one closed polygon of 41 points whose arcs lie on
// circles of the radius around the corners' centres.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawingLog.h"
#include "KRVDrawRoundRect.h"

// The outline starts at the top edge after the first corner, at 10 + 4 = 14, and runs down the
// left side first. One start point, four arcs of eight, two straight points after each of the
// first three arcs and two to close make 1 + 32 + 6 + 2 = 41.
TEST(RoundRect, IsOneClosedPolygonOf41PointsWithArcsOnTheCornerCircles) {
  DrawingLog log;
  const KRVRect r{10, 20, 110, 60};
  const double q = 4;
  drawRoundRect(r, kKRVDrawFilled, &log, q);
  ASSERT_EQ(log.polygons.size(), 1u);
  const auto& p = log.polygons[0].points;
  ASSERT_EQ(p.size(), 41u);
  EXPECT_EQ(log.polygons[0].style, kKRVDrawFilled);
  EXPECT_EQ(p.front(), (KRVPoint{14, 20}));
  EXPECT_EQ(p.back(), (KRVPoint{14, 20})) << "closed where it began";

  // Each arc's eight points, then the straight points between the arcs.
  const struct {
    size_t first;
    KRVPoint centre;
    KRVPoint last;
  } arcs[] = {
      {1, {14, 24}, {10, 24}}, {11, {14, 56}, {14, 60}}, {21, {106, 56}, {110, 56}}, {31, {106, 24}, {106, 20}}};
  for (const auto& arc : arcs) {
    SCOPED_TRACE(arc.first);
    for (size_t i = arc.first; i < arc.first + 8; ++i) {
      // Checking distance and bounds together rules out an arc that bulges the wrong way: a point
      // on the circle's inner side would pass the bounds, but the end point below would not fit.
      EXPECT_NEAR(std::hypot(p[i].x - arc.centre.x, p[i].y - arc.centre.y), q, 1e-12) << i;
      EXPECT_GE(p[i].x, r.left);
      EXPECT_LE(p[i].x, r.right);
      EXPECT_GE(p[i].y, r.top);
      EXPECT_LE(p[i].y, r.bottom);
    }
    EXPECT_NEAR(p[arc.first + 7].x, arc.last.x, 1e-12);
    EXPECT_NEAR(p[arc.first + 7].y, arc.last.y, 1e-12);
  }
  const std::pair<size_t, KRVPoint> straight[] = {{9, {10, 24}},   {10, {10, 56}},  {19, {14, 60}}, {20, {106, 60}},
                                                  {29, {110, 56}}, {30, {110, 24}}, {39, {106, 20}}};
  // These corners take no sine or cosine, so they are compared exactly, while the arcs' ends get a
  // tolerance.
  for (const auto& [i, point] : straight) EXPECT_EQ(p[i], point) << i;
}

TEST(RoundRect, RadiusZeroIsThePlainRectangleAndNoContextDrawsNothing) {
  DrawingLog log;
  const KRVRect r{0, 0, 30, 20};
  drawRoundRect(r, kKRVDrawFilledAndStroked, &log, 0);
  ASSERT_EQ(log.polygons.size(), 1u);
  // With radius 0 each arc shrinks onto its corner, so there may be repeated points but none away
  // from a corner.
  for (const KRVPoint& point : log.polygons[0].points) {
    const bool corner = (std::fabs(point.x) < 1e-12 || std::fabs(point.x - 30) < 1e-12) &&
                        (std::fabs(point.y) < 1e-12 || std::fabs(point.y - 20) < 1e-12);
    EXPECT_TRUE(corner) << point;
  }
  drawRoundRect(r, kKRVDrawFilled, nullptr, 4);  // must not crash
}
