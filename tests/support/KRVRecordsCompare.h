// Equality and printing of the GUI records, for test expectations.
#pragma once

#include <ostream>

#include "KRVColor.h"
#include "KRVPoint.h"
#include "KRVRect.h"

// Lets EXPECT_EQ and similar checks compare colours, rectangles and points field by field and
// print readable values on failure; argument-dependent lookup finds these operators from inside
// GoogleTest's templates.
inline bool operator==(const KRVColor& a, const KRVColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}
inline bool operator==(const KRVRect& a, const KRVRect& b) {
  // Edges are compared as stored, without tolerance or normalising, so two empty rectangles at
  // different positions are unequal.
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const KRVPoint& a, const KRVPoint& b) { return a.x == b.x && a.y == b.y; }

inline std::ostream& operator<<(std::ostream& os, const KRVColor& c) {
  // The int casts make channels print as numbers, since a stream writes byte-sized values as
  // characters.
  return os << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << "," << int(c.alpha) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const KRVRect& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& os, const KRVPoint& p) { return os << "(" << p.x << ", " << p.y << ")"; }
