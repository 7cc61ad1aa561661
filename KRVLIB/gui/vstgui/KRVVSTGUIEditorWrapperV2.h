// The editor wrapper with the process-wide idle timer, the 52-pixel band
// above the product panel, registration in the list of open editors and a
// fixed plug-in view size (the panel plus the band).
#pragma once

#include "KRVVSTGUIEditorWrapperV1.h"

namespace Halcyra {

class KRVVSTGUIEditorWrapperV2 : public KRVVSTGUIEditorWrapperV1 {
 public:
  static constexpr uint32_t kEditorIdleRate = 17;

  explicit KRVVSTGUIEditorWrapperV2(void* unusedController = nullptr, void* unusedSize = nullptr);

  // A frame of the panel's width by its height plus the band; the root
  // container 52 pixels down; the wrapper joins the open-editor list.
  bool open(void* parent, krvtk::PlatformType type) override;
  // A proposed size is clamped to the one size the view has.
  bool checkSizeConstraint(krvtk::ViewRect& proposed) override;

  double getMinimumWidth() const { return minimumWidth; }
  double getMinimumHeight() const { return minimumHeight; }

 private:
  double minimumWidth = 0;
  double minimumHeight = 0;
  double maximumWidth = 0;
  double maximumHeight = 0;
};

}  // namespace Halcyra
