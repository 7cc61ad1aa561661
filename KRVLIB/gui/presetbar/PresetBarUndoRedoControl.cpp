/*
 * Splits the control into two halves and draws a circular arrow in each, with another colour on
 * the hovered side. The hit rectangles and arrow boxes are derived from rect in updateGeometry and
 * draw only reads the boxes, so updateGeometry has to run again after rect changes.
 */
#include "PresetBarUndoRedoControl.h"

#include "KRVDrawContext.h"
#include "KRVGuiDefaults.h"
#include "KRVValueGuards.h"

PresetBarUndoRedoControl::PresetBarUndoRedoControl(const KRVRect& rect, int32_t tag)
    : PresetBarArrowPairControl(rect, tag) {
  // The base constructor cannot reach this override, so the boxes are filled here.
  PresetBarUndoRedoControl::updateGeometry();
}

void PresetBarUndoRedoControl::updateGeometry() {
  PresetBarArrowPairControl::updateGeometry();
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom, half = (r - l) / 2;
  // For a rect from 0 to 60 the left side takes -1 to 29 and the right 31 to 61, so a strip of 2
  // in the middle belongs to neither.
  leftHitRect = {l - 1, t, l + half - 1, b};
  rightHitRect = {r - half + 1, t, r + 1, b};
  undoArrowBox = {l - 7, t + 4, l + 45, t + 24};
  redoArrowBox = {l + half - 15, t + 4, l + half + 37, t + 24};
}

void PresetBarUndoRedoControl::draw(KRVDrawContext* context) {
  if (!context) return;
  drawBarButtonFace(*this, context);
  context->setLineWidth(1.5);
  const struct {
    const KRVRect& box;
    bool hoveredSide, redo;
  } sides[] = {{undoArrowBox, leftHovered != 0, false}, {redoArrowBox, rightHovered != 0, true}};
  for (const auto& side : sides) {
    const KRVColor& c = side.hoveredSide ? gColorBarLight : gColorBarGrey;
    context->setFrameColor(c);
    context->setFillColor(c);
    drawArrow(context, side.box, side.redo);
  }
}

void drawArrow(KRVDrawContext* context, const KRVRect& box, bool redo) {
  if (!context) return;
  KRVRect saved;
  context->getClipRect(saved);
  const double cx = krvTruncToInt((box.left + box.right) / 2 + 0.5);
  const double cy = krvTruncToInt((box.top + box.bottom) / 2 + 0.5);
  const KRVRect circle{cx - 6, cy - 6, cx + 6, cy + 6};
  // Below the gap, beside it on the other side, and the upper half.
  const KRVRect clips[] = {{box.left, cy + 3, box.right, box.bottom},
                           redo ? KRVRect{box.left, cy, cx, cy + 3} : KRVRect{cx, cy, box.right, cy + 3},
                           {box.left, box.top, box.right, cy}};
  // One full circle is stroked three times through different clips; what no clip covers stays open
  // as the gap.
  for (const KRVRect& clip : clips) {
    context->setClipRect(clip);
    context->drawEllipse(circle, kKRVDrawStroked);
  }
  // Restored before the head is drawn, since the head's base lies on the last clip's lower edge
  // and its stroke would be cut there.
  context->setClipRect(saved);
  const double side = redo ? 1 : -1;
  const KRVPoint head[] = {{cx + 7 * side, cy}, {cx + 7 * side, cy - 4}, {cx + 3 * side, cy}, {cx + 7 * side, cy}};
  context->drawPolygon(head, 4, kKRVDrawFilledAndStroked);
}
