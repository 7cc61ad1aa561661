// The configuration menu's two tabs, "Global settings" (value 0) and
// "Plugin info" (value 1), on a horizontal switch of three positions whose
// drawing and mouse handling it replaces, except the release.
#pragma once

#include "KRVHorizontalSwitch.h"

class KRVConfigMenuGroupSwitch : public KRVHorizontalSwitch {
 public:
  KRVConfigMenuGroupSwitch(const KRVRect& rect, int32_t tag);

  void setViewSize(const KRVRect& r) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  int32_t getHoveredTab() const { return hoveredTab; }
  const KRVRect& getTab1Rect() const { return tab1Rect; }
  const KRVRect& getTab2Rect() const { return tab2Rect; }

 private:
  void updateTabs();
  const KRVRect& tabRect(int32_t tab) const { return tab == 0 ? tab1Rect : tab2Rect; }

  int32_t hoveredTab = -1;
  KRVRect tab1Rect;
  KRVRect tab2Rect;
};
