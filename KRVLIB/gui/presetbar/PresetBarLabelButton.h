// A text button of the bar (Save, Copy, Paste): each left click flips its
// value and publishes its tag; the bar acts on the tag whatever the value.
#pragma once

#include "KRVFont.h"
#include "PresetBarBasicControl.h"

class PresetBarLabelButton : public PresetBarBasicControl {
 public:
  static constexpr int kLabelBytes = 32;

  PresetBarLabelButton(const KRVRect& rect, int32_t tag);

  // At most 31 characters are kept.
  void setLabel(const char* text);
  const char* getLabel() const { return label; }
  // Not owned.
  void setFont(KRVFont* f) { font = f; }
  KRVFont* getFont() const { return font; }

  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;

 protected:
  // The label in its colour: grey, light while hovered, white while pressed.
  void drawLabel(KRVDrawContext* context, const KRVRect& where);

  char label[kLabelBytes] = {};
  KRVFont* font = nullptr;
};
