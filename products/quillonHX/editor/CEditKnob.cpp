/*
 * Draws the knob's frame and, while highlighted, its value text, and keeps the hover state behind
 * that text. Entering highlights at once, leaving only starts a countdown, and tickHover ends the
 * highlight when it runs down.
 */
#include "CEditKnob.h"

#include "KRVDrawContext.h"
#include "KRVProductHooks.h"
#include "QuillonHXEditor.h"
#include "QuillonHXFont.h"

namespace {

constexpr KRVColor kReadoutColor{90, 85, 70, 255};

}  // namespace

// The base class is built first, so frameWidth and frameHeight can be used here. Without a bitmap
// the knob rectangle stays empty.
CEditKnob::CEditKnob(const KRVRect& r, int32_t t, KRVBitmap* b, int32_t frames, int32_t columns)
    : KRVAnimKnob(r, t, b, frames, columns),
      knobRect(b ? KRVRect{r.left, r.top, r.left + frameWidth, r.top + frameHeight} : KRVRect{}),
      readoutRect{r.left, r.bottom - kReadoutHeight, r.right, r.bottom} {}

void CEditKnob::draw(KRVDrawContext* context) {
  if (!context) return;
  if (bitmap) context->drawBitmap(bitmap, knobRect, frameOffset(), 1.0f);
  if (!highlighted) return;
  // Emptied first, so text from an earlier draw cannot show again if the call writes nothing.
  readoutText[0] = 0;
  getParameterDisplay(tag, value, readoutText);
  context->setFontColor(kReadoutColor);
  context->setFont(gFontHelvetica12);
  context->drawTextInRect(readoutText, readoutRect, kKRVTextAlignCenter);
}

// Right and bottom edges are outside, so a point on a shared edge belongs to one rectangle only.
bool CEditKnob::inReadout(const KRVPoint& p) const {
  return p.x >= readoutRect.left && p.x < readoutRect.right && p.y >= readoutRect.top && p.y < readoutRect.bottom;
}

KRVMouseResult CEditKnob::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (!editor) return KRVAnimKnob::onMouseDown(where, buttons);
  // Stops a running countdown, which would otherwise hide the text later.
  hoverCountdown = 0;
  if (buttons & kKRVButtonDoubleClick) {
    setHighlighted(false);
    editor->showValueField(tag);
    // Nothing more of this press: its moves must not drag the knob.
    return kKRVMouseHandledNoMoreEvents;
  }
  if (inReadout(where)) {
    setHighlighted(false);
    editor->showValueField(tag);
  }
  return KRVAnimKnob::onMouseDown(where, buttons);
}

KRVMouseResult CEditKnob::onMouseEntered(const KRVPoint&, const KRVButtonState&) {
  hoverCountdown = 0;
  setHighlighted(true);
  return kKRVMouseHandled;
}

KRVMouseResult CEditKnob::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hoverCountdown = kHoverTicks;  // the text stays until the countdown ends
  return kKRVMouseHandled;
}

void CEditKnob::tickHover() {
  if (hoverCountdown == 0) return;
  --hoverCountdown;
  // From 90, the 89th tick reaches 1 and hides the text; the 90th hides it again and reaches 0,
  // where ticks stop acting.
  if (hoverCountdown <= 1) setHighlighted(false);
}

void CEditKnob::setHighlighted(bool on) {
  highlighted = on;
  redraw();
}
