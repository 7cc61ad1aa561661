// Base of every button of the preset bar and of the configuration menu: an
// inner plate 4 pixels inside the rectangle, a pressed and a hovered flag,
// and a countdown after which the bar's idle clears a highlight that no
// mouse event cleared.
#pragma once

#include "KRVCustomControl.h"

class PresetBarBasicControl : public KRVCustomControl {
 public:
  // Idle ticks from a press or the mouse leaving until the highlight goes.
  static constexpr int32_t kHoverTicks = 30;

  PresetBarBasicControl(const KRVRect& rect, int32_t tag);

  // Stores the rectangle, passes it to the view and recomputes the geometry.
  void setViewSize(const KRVRect& r) override;
  void draw(KRVDrawContext* context) override;
  // A left press publishes the value unchanged; every answer is handled.
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // innerRect from the rectangle; subclasses add their own geometry.
  virtual void updateGeometry();
  // One idle tick of the bar: at the countdown's last tick the flags clear.
  void fadeHover();

  bool isPressed() const { return pressed; }
  bool isHovered() const { return hovered; }
  int32_t getHoverCountdown() const { return hoverCountdown; }
  const KRVRect& getInnerRect() const { return innerRect; }

 protected:
  // Pressed, countdown, redraw, publish, redraw.
  void pressAndPublish();
  // The value flips between 0 and 1, then pressAndPublish.
  void toggleAndPublish();
  // The press of the name field and the A/B buttons: not handled without the left button.
  KRVMouseResult togglePress(const KRVButtonState& buttons);
  // The rectangle's centre in whole pixels, where the drawn shapes sit.
  KRVPoint centre() const;

  uint8_t pressed = 0;
  uint8_t hovered = 0;
  int32_t hoverCountdown = 0;
  KRVRect innerRect;
};

// The bar buttons' background: a dark plate with a light layer over it while
// hovered, nothing otherwise. Leaves the colours set for the button's text.
void drawBarButtonFace(PresetBarBasicControl& control, KRVDrawContext* context);
