// Base of the controls that draw themselves completely. Keeps a default of
// its own (0.5) whatever its tag, and answers not handled to every mouse
// event until the subclass takes them.
#pragma once

#include "KRVBaseControl.h"

class KRVCustomControl : public KRVBaseControl {
 public:
  KRVCustomControl(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap);

  void setDefaultValue(double v) override;
  double getDefaultValue() override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;

 protected:
  double customDefaultValue = 0.5;
};
