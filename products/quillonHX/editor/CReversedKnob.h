// A film-strip knob whose value runs against the usual direction: dragging
// up or to the right, or turning the wheel up, lowers it. Horizontal
// movement counts half. Built and drawn like any film-strip knob.
#pragma once

#include "KRVAnimKnob.h"

class CReversedKnob : public KRVAnimKnob {
 public:
  using KRVAnimKnob::KRVAnimKnob;

  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;
};
