// Common base of bitmaps and fonts.
#pragma once

class KRVResource {
 public:
  virtual ~KRVResource() = default;
  virtual void remember() = 0;
  virtual void forget() = 0;
};
