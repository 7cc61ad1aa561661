/*
 * Holds a value that is shown and switched as off below 0.5 and on from 0.5 up, by click or by
 * wheel.
 */
#include "KRVOnOffButton.h"

#include "KRVDrawContext.h"
#include "KRVValueGuards.h"

KRVOnOffButton::KRVOnOffButton(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap)
    : KRVBaseControl(rect, tag, bitmap, kKRVViewKindOnOffButton) {}

void KRVOnOffButton::draw(KRVDrawContext* context) {
  if (!context || !bitmap) return;
  // The lower half starts at the halved height cut to whole pixels, so a bitmap 31 high is read
  // from 15.
  const double y = value >= 0.5 ? double(krvTruncToInt(bitmap->getHeight() * 0.5)) : 0.0;
  context->drawBitmap(bitmap, rect, {0.0, y}, 1.0f);
}

KRVMouseResult KRVOnOffButton::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (buttons & (kKRVButtonControl | kKRVButtonAlt)) {
    restoreDefault();
    return kKRVMouseHandledNoMoreEvents;
  }
  // 0.5 counts as on.
  value = krvTruncToInt(value + 0.5) != 0 ? 0.0 : 1.0;
  valueChanged();
  redraw();
  return kKRVMouseHandledNoMoreEvents;
}

bool KRVOnOffButton::onWheel(const KRVPoint&, const float& distance, const KRVButtonState&) {
  // A positive turn only switches off and a negative one only switches on; a turn of a tenth or
  // less leaves the value alone.
  if (value >= 0.5 && distance > 0.1f) {
    value = 0.0;
  } else if (value < 0.5 && distance < -0.1f) {
    value = 1.0;
  }
  valueChanged();
  redraw();
  return true;
}
