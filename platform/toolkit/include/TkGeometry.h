#pragma once
// Value records of the toolkit. Rect, Point and Color have the same layout as
// the framework's KRVRect, KRVPoint and KRVColor, so callers may copy them bit for bit.
#include <algorithm>
#include <cstdint>

namespace krvtk {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool isEmpty() const { return !(left < right) || !(top < bottom); }
  bool contains(const Point& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  }
  Rect offset(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.isEmpty()) return {r.left, r.top, r.left, r.top};
    return r;
  }
  Rect unite(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  bool overlaps(const Rect& o) const { return !intersect(o).isEmpty(); }
  bool operator==(const Rect&) const = default;
};

struct Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 255;
  bool operator==(const Color&) const = default;
};

// Shape styles of the draw context; any other value draws nothing.
enum DrawStyle : int32_t { kDrawStroked = 0, kDrawFilled = 1, kDrawFilledAndStroked = 2 };

// Horizontal text alignment; any other value centres.
enum TextAlign : uint32_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

// Draw-mode word: 0 hard edges, 1 smoothed edges.
enum DrawMode : int32_t { kAliasing = 0, kAntiAliasing = 1 };

}  // namespace krvtk
