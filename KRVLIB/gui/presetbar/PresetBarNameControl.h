// The preset name plate: the active preset's name, cut to the plate with
// "..." on every draw, reddish while modified, and a small triangle that
// points down while the browser is closed and up while it is open (value 1).
// A click flips the value and publishes; the bar opens or closes the browser.
#pragma once

#include "PresetBarBasicControl.h"

class PresetBarNameControl : public PresetBarBasicControl {
 public:
  static constexpr int kNameBytes = 32;

  PresetBarNameControl(const KRVRect& rect, int32_t tag);

  // At most 31 characters are kept; drawing may shorten the kept text.
  void setNameText(const char* text);
  const char* getNameText() const { return nameText; }
  void setModified(bool on) { modified = on; }
  bool isModified() const { return modified != 0; }

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;

  const KRVRect& getTextRect() const { return textRect; }

 private:
  char nameText[kNameBytes] = {};
  uint8_t modified = 0;
  KRVRect textRect;
  KRVPoint closedArrow[4];
  KRVPoint openArrow[4];
};
