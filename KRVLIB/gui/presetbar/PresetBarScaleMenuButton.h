// The zoom button: shows the editor's zoom in percent, steps it with the
// wheel (5 points, 1 with shift), resets it to 100 % on a double click or a
// control or alt click, and opens the zoom menu on a plain click. It only
// publishes: the bar applies a zoom when its tag arrives while zoomPending
// is set, and writes the label back.
#pragma once

#include "PresetBarMenuButton.h"

class PresetBarScaleOptionMenuHandler;

class PresetBarScaleMenuButton : public PresetBarMenuButton {
 public:
  explicit PresetBarScaleMenuButton(const KRVRect& rect);

  // zoom := z, label "%d%%" of z x 100 rounded, zoomPending cleared; no redraw.
  void setZoomLabel(double z);
  // A pending zoom of zoom + step x 5 % (x 1 % with shift), limited, published.
  void stepZoom(double step, bool fine);

  void draw(KRVDrawContext* context) override;
  // The reset gesture answers 4: handled, and no move or release wanted.
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  double getZoom() const { return zoom; }
  void setZoom(double z) { zoom = z; }
  bool isZoomPending() const { return zoomPending != 0; }
  // Not owned; linked by the bar together with the handler's zoomButton.
  void setOptionMenuHandler(PresetBarScaleOptionMenuHandler* handler) { optionMenuHandler = handler; }
  PresetBarScaleOptionMenuHandler* getOptionMenuHandler() const { return optionMenuHandler; }

 protected:
  double zoom = 1.0;
  uint8_t zoomPending = 0;
  PresetBarScaleOptionMenuHandler* optionMenuHandler = nullptr;
};
