// A configuration-menu row with a caption and a push button ("Manual:" and
// "Open"): a left click on the button publishes 1; elsewhere in the row it
// only sets the value 0.
#pragma once

#include "KRVConfigMenuRow.h"
#include "PresetBarBasicControl.h"

class KRVConfigMenuKickButton : public PresetBarBasicControl {
 public:
  KRVConfigMenuKickButton(const KRVRect& rect, int32_t tag);

  void setCaption(const char* text) { copyConfigText(caption, text); }
  void setButtonText(const char* text) { copyConfigText(buttonText, text); }
  const char* getCaption() const { return caption; }
  const char* getButtonText() const { return buttonText; }
  const KRVRect& getCaptionRect() const { return captionRect; }
  const KRVRect& getButtonRect() const { return buttonRect; }

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  // Hovered only over the button itself.
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;

 protected:
  KRVRect captionRect;
  KRVRect buttonRect;
  char caption[kKRVConfigTextBytes] = {};
  char buttonText[kKRVConfigTextBytes] = {};
};
