#pragma once
// A tooltip's plate and text, laid out once when it is shown so that what
// the frame invalidates is exactly what it paints.
#include <string>
#include <string_view>
#include <vector>

#include "TkGeometry.h"

namespace krvtk {

class DrawContext;

class Tooltip {
 public:
  // Lays the text out with its top-left corner at the requested rectangle's
  // (frame coordinates): as wide as the text needs and at least the
  // rectangle, wrapped at word (else character) boundaries where it would be
  // wider than the bounds, then moved left and up until it lies inside them.
  void layout(std::string_view text, const Rect& requested, const Rect& bounds);

  // The plate, and everything drawn: the plate with the half of its outline
  // that lies outside it.
  const Rect& getBox() const { return box; }
  Rect getPaintedArea() const;
  const std::vector<std::string>& getLines() const { return lines; }

  void draw(DrawContext& context) const;

 private:
  Rect box;
  std::vector<std::string> lines;
  double lineHeight = 0;
};

}  // namespace krvtk
