// A two-state switch drawn from a two-frame bitmap (off above, on below): a
// click toggles it, the wheel switches it, control or alt restores the default.
#pragma once

#include "KRVBaseControl.h"

class KRVOnOffButton : public KRVBaseControl {
 public:
  KRVOnOffButton(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;
};
