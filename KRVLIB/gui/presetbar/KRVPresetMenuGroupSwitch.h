// The preset browser's bank tabs: "Application" (value 0), "Designer" (0.5)
// and "My presets" (1), on a horizontal switch of three positions whose
// drawing and mouse handling it replaces, except the release. A click on a
// tab sets its value and notifies the browser; the wheel changes nothing.
#pragma once

#include "KRVHorizontalSwitch.h"

class KRVPresetMenuGroupSwitch : public KRVHorizontalSwitch {
 public:
  static constexpr int kTabs = 3;

  KRVPresetMenuGroupSwitch(const KRVRect& rect, int32_t tag);

  void setViewSize(const KRVRect& r) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // The three tabs from the control's rectangle: a third of its width less
  // the margins each, one pixel apart, 4 pixels inside the strip.
  void updateGeometry();
  static void computeTabs(const KRVRect& strip, KRVRect (&tabs)[kTabs]);

  int32_t getHoverTab() const { return hoverTab; }
  const KRVRect& getTabRect(int32_t tab) const { return tabRects[tab]; }

 private:
  // The tab under the point, -1 for none (margins and the gaps between tabs).
  int32_t tabAt(const KRVPoint& where) const;

  int32_t hoverTab = -1;
  KRVRect tabRects[kTabs];
};
