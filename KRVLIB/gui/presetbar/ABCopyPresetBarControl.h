// The A/B copy button: the source setup's letter, an arrow, the target's
// letter ("A > B" while A is active). A click publishes; the bar copies the
// active setup onto the other one whatever the value.
#pragma once

#include "PresetBarBasicControl.h"

class ABCopyPresetBarControl : public PresetBarBasicControl {
 public:
  static constexpr int kArrowPoints = 8;

  ABCopyPresetBarControl(const KRVRect& rect, int32_t tag);

  // Set by the bar while setup A is active.
  void setCopyFromA(bool on) { copyFromA = on; }
  bool isCopyFromA() const { return copyFromA != 0; }

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;

  const KRVPoint* getCopyArrow() const { return copyArrow; }

 private:
  KRVPoint copyArrow[kArrowPoints];
  uint8_t copyFromA = 0;
  KRVRect abBox;
};
