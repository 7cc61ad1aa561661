/*
 * Computes two mirrored arrows and their hit areas around the control's centre, then draws them
 * over the bar's button face. The geometry is kept between draws, so it has to be recomputed
 * through updateGeometry when the rectangle changes. The press and hover flags read in draw come
 * from the base class.
 */
#include "PresetBarNudgeControl.h"

#include "KRVDrawContext.h"

namespace {

constexpr KRVColor kFramePressed{200, 200, 200, 200};
constexpr KRVColor kIdle{127, 127, 124, 200};
constexpr KRVColor kFillHovered{187, 187, 184, 255};

// An arrow pointing away from the centre on the side of dir (-1 left, 1 right):
// the tip at 17 pixels, the head's base at 9.8 spanning 12.8 pixels, a shaft
// half as high reaching back to 6.2.
void arrowOutline(KRVPoint (&p)[PresetBarNudgeControl::kArrowPoints], double cx, double cy, double dir) {
  // With cx = 100, dir 1 puts tip, base and shaft at 117, 109.8 and 106.2, and dir -1 at 83, 90.2
  // and 93.8. The eighth point repeats the first to close the outline.
  const double tip = cx + dir * 17, base = cx + dir * 9.8, shaft = cx + dir * 6.2;
  const KRVPoint outline[] = {{tip, cy},         {base, cy - 6.4}, {base, cy - 3.2}, {shaft, cy - 3.2},
                              {shaft, cy + 3.2}, {base, cy + 3.2}, {base, cy + 6.4}, {tip, cy}};
  for (int i = 0; i < PresetBarNudgeControl::kArrowPoints; ++i) p[i] = outline[i];
}

}  // namespace

PresetBarNudgeControl::PresetBarNudgeControl(const KRVRect& rect, int32_t tag) : PresetBarArrowPairControl(rect, tag) {
  PresetBarNudgeControl::updateGeometry();
}

void PresetBarNudgeControl::updateGeometry() {
  PresetBarArrowPairControl::updateGeometry();
  const KRVPoint c = centre();
  // The two hit areas meet at the centre line and are larger than the arrows, so a click just
  // beside an arrow still falls in its half.
  leftHitRect = {c.x - 20, c.y - 10, c.x, c.y + 10};
  rightHitRect = {c.x, c.y - 10, c.x + 20, c.y + 10};
  leftArrowBox = {c.x - 17, c.y - 6.4, c.x - 5, c.y + 6.4};
  rightArrowBox = {c.x + 5, c.y - 6.4, c.x + 17, c.y + 6.4};
  arrowOutline(leftArrow, c.x, c.y, -1);
  arrowOutline(rightArrow, c.x, c.y, 1);
}

void PresetBarNudgeControl::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  context->setLineWidth(1.2);
  const struct {
    const KRVPoint* arrow;
    bool pressedSide, hoveredSide;
  } sides[] = {{leftArrow, leftPressed != 0, leftHovered != 0}, {rightArrow, rightPressed != 0, rightHovered != 0}};
  for (const auto& side : sides) {
    // Press sets the outline and hover the fill, independently, so one side can show both at once.
    context->setFrameColor(side.pressedSide ? kFramePressed : kIdle);
    context->setFillColor(side.hoveredSide ? kFillHovered : kIdle);
    context->drawPolygon(side.arrow, kArrowPoints, kKRVDrawFilledAndStroked);
  }
}
