// A film-strip knob that shows its value as text in a strip under the frame
// while the mouse is over it, and lets the user type a value: a double click
// on the knob, or a click in the strip, asks the panel to open its value field.
#pragma once

#include "KRVAnimKnob.h"

class QuillonHXEditor;

class CEditKnob : public KRVAnimKnob {
 public:
  static constexpr int32_t kReadoutHeight = 12;
  // Idle ticks the read-out stays after the mouse left.
  static constexpr int32_t kHoverTicks = 90;

  // The rectangle is the frame and the read-out strip below it.
  CEditKnob(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap, int32_t frameCount, int32_t columns);

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;

  // The panel that opens the value field; null: no typed entry.
  void setEditor(QuillonHXEditor* panel) { editor = panel; }
  // One idle tick of the read-out's countdown after the mouse left.
  void tickHover();
  // Shows the read-out (without a countdown) or hides it, and redraws.
  void setHighlighted(bool on);

  bool isHighlighted() const { return highlighted; }
  int32_t getHoverCountdown() const { return hoverCountdown; }
  const KRVRect& getKnobRect() const { return knobRect; }
  const KRVRect& getReadoutRect() const { return readoutRect; }
  const char* getReadoutText() const { return readoutText; }

 private:
  bool inReadout(const KRVPoint& where) const;

  KRVRect knobRect;
  bool highlighted = false;
  QuillonHXEditor* editor = nullptr;
  KRVRect readoutRect;
  char readoutText[32] = {};
  int32_t hoverCountdown = 0;
};
