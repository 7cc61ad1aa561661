#pragma once
// A draw context over a scratch surface of its own, for measuring text as it
// would be drawn (the text engine lays text out the same at every scale).
#include "TkDrawContext.h"

namespace krvtk {

class MeasuringContext : public DrawContext {
 public:
  MeasuringContext();
};

}  // namespace krvtk
