// A font by family name and size in points. Counted: 1 for the creator at first.
#pragma once

#include "KRVResource.h"

class KRVFont : public KRVResource {
 public:
  virtual const char* getName() = 0;
  virtual double getSize() = 0;
};
