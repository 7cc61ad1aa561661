// A point in unzoomed editor pixels, y downwards (toolkit point layout).
#pragma once

struct KRVPoint {
  double x = 0;
  double y = 0;
};
