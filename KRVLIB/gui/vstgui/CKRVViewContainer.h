// The toolkit container behind a KRVViewContainer; while the process-wide
// continuous-redraw switch is on it marks itself dirty after every draw.
#pragma once

#include "TkViewContainer.h"

namespace Halcyra {

extern bool gContinuousRedraw;

class CKRVViewContainer : public krvtk::ViewContainer {
 public:
  explicit CKRVViewContainer(const krvtk::Rect& size);
  void drawRect(krvtk::DrawContext& context, const krvtk::Rect& updateRect) override;
};

}  // namespace Halcyra
