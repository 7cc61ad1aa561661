// The previous/next arrows beside the preset name: two arrows of 12 x 12.8
// pixels in a 40 x 20 area around the centre.
#pragma once

#include "PresetBarArrowPairControl.h"

class PresetBarNudgeControl : public PresetBarArrowPairControl {
 public:
  static constexpr int kArrowPoints = 8;

  PresetBarNudgeControl(const KRVRect& rect, int32_t tag);

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;

  const KRVRect& getLeftArrowBox() const { return leftArrowBox; }
  const KRVRect& getRightArrowBox() const { return rightArrowBox; }
  const KRVPoint* getLeftArrow() const { return leftArrow; }
  const KRVPoint* getRightArrow() const { return rightArrow; }

 private:
  KRVRect rightArrowBox;
  KRVRect leftArrowBox;
  KRVPoint leftArrow[kArrowPoints];
  KRVPoint rightArrow[kArrowPoints];
};
