/*
 * Draws a copy button as letter, arrow, letter, and hands presses to the shared togglePress. The
 * arrow's outline is computed from the button's centre when the geometry changes and kept, so
 * drawing only replays it. The direction shown comes from a separate flag and not from the value,
 * so a press alone does not swap the letters.
 */
#include "ABCopyPresetBarControl.h"

#include <cstring>

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"

namespace {

constexpr KRVColor kFramePressed{200, 200, 200, 200};
constexpr KRVColor kIdle{127, 127, 124, 200};
constexpr KRVColor kFillHovered{205, 138, 138, 255};

}  // namespace

ABCopyPresetBarControl::ABCopyPresetBarControl(const KRVRect& rect, int32_t tag) : PresetBarBasicControl(rect, tag) {
  ABCopyPresetBarControl::updateGeometry();
}

void ABCopyPresetBarControl::updateGeometry() {
  PresetBarBasicControl::updateGeometry();
  const KRVPoint c = centre();
  abBox = {c.x - 26, c.y - 9, c.x + 26, c.y + 9};
  // The arrow's box: 16 % of the width plus 12 pixels in from each side, 18 % of the height down.
  const double bw = abBox.right - abBox.left, bh = abBox.bottom - abBox.top;
  // The box is 52 wide, so each side moves in by 8.32 + 12 = 20.32 and the arrow spans the centre
  // x plus or minus 5.68. That keeps it clear of the letters, which end 11 pixels from the centre.
  const double L = abBox.left + 0.16 * bw + 12, R = abBox.right - 0.16 * bw - 12;
  const double T = abBox.top + 0.18 * bh, B = abBox.bottom - 0.18 * bh;
  const double aw = R - L, ah = B - T;
  // Starts and ends at the tip on the right; the head takes the right 60 % of the width and the
  // shaft the middle half of the height.
  const KRVPoint arrow[] = {{R, c.y},
                            {L + 0.4 * aw, T},
                            {L + 0.4 * aw, T + ah / 4},
                            {L + 0.1 * aw, T + ah / 4},
                            {L + 0.1 * aw, B - ah / 4},
                            {L + 0.4 * aw, B - ah / 4},
                            {L + 0.4 * aw, B},
                            {R, c.y}};
  // Copies as many bytes as the local array has, so its point count must stay equal to
  // kArrowPoints.
  std::memcpy(copyArrow, arrow, sizeof arrow);
}

void ABCopyPresetBarControl::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  context->setLineWidth(1.2);
  context->setFrameColor(pressed ? kFramePressed : kIdle);
  context->setFillColor(hovered ? kFillHovered : kIdle);
  context->drawPolygon(copyArrow, kArrowPoints, kKRVDrawFilledAndStroked);
  context->setFont(gFontArial14);
  context->setFontColor(hovered ? gColorBarLight : gColorBarGrey);
  const double L = abBox.left, T = abBox.top, R = abBox.right, B = abBox.bottom;
  context->drawTextInRect(copyFromA ? "A" : "B", {L + 5, T - 1, L + 15, B - 1}, kKRVTextAlignCenter);
  context->drawTextInRect(copyFromA ? "B" : "A", {R - 15, T - 1, R - 5, B - 1}, kKRVTextAlignCenter);
}

KRVMouseResult ABCopyPresetBarControl::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  return togglePress(buttons);
}
