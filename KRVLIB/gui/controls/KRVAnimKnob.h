// The rotary control: one frame of a film-strip grid per value, dragged
// linearly (or by angle in the circular knob mode), stepped by the wheel, and
// restored to its default by a control, alt or double click.
#pragma once

#include "KRVBaseControl.h"

// The process-wide drag mode: 0 linear (the default), anything else circular.
extern uint32_t gKnobMode;

class KRVAnimKnob : public KRVBaseControl {
 public:
  // Frames fill the columns top to bottom, then left to right.
  KRVAnimKnob(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap, int32_t frameCount, int32_t columns);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // The value of a point (relative to the rectangle's top-left corner) on a
  // 270-degree travel: 0 at the lower left, 0.5 at the top, 1 at the lower right.
  double valueFromAngle(const KRVPoint& p) const;

  int32_t getFrameCount() const { return frameCount; }
  int32_t getRowCount() const { return rowCount; }
  int32_t getFrameWidth() const { return frameWidth; }
  int32_t getFrameHeight() const { return frameHeight; }

  // Settings the creator may overwrite after construction.
  double wheelStep;        // value per wheel notch: 1 / coarse steps
  double fineWheelFactor;  // applied to wheelStep with shift: coarse / fine steps
  double dragRange = 300;  // pixels for the whole travel
  double fineDragRange = 1500;

 protected:
  // Where the frame of the current value lies in the strip.
  KRVPoint frameOffset() const;

  int32_t frameCount;
  int32_t rowCount;
  int32_t frameHeight;
  int32_t frameWidth;
  double maxValue = 1.0;
  double minValue = 0.0;
  double dragStartValue = 0.0;
  KRVButtonState dragStartButtons = 0;
  KRVPoint dragStartPoint{0, 0};
  double activeDragRange = 300;
  double lastAngleValue = 0.0;
  double dragCoefficient = 0.0;
  double halfRange = 0.5;
};
