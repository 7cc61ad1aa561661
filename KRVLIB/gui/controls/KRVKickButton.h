// A momentary button: a press publishes 1.0, the release sets 0 silently.
// Draws frame 0 normal, 1 hovered, 2 pressed of a vertical strip.
#pragma once

#include "KRVBaseControl.h"

class KRVKickButton : public KRVBaseControl {
 public:
  KRVKickButton(const KRVRect& rect, int32_t tag);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;

  bool isHovered() const { return hovered; }
  bool isPressed() const { return pressed; }

 protected:
  int32_t frameHeight;
  bool hovered = false;
  bool pressed = false;
};
