/*
 * Maps three tabs to the values 0, 0.5 and 1 and back. computeTabs divides the rectangle, and the
 * stored tabs then serve both drawing and hit testing, so they have to be recomputed whenever the
 * rectangle changes. A left press turns the tab under the pointer into a value and notifies the
 * listener, while draw turns the value back into a tab number. Pointer movement changes only the
 * hover tab.
 */
#include "KRVPresetMenuGroupSwitch.h"

#include <cmath>

#include "KRVRectHit.h"
#include "KRVTabStripDrawing.h"
#include "KRVValueGuards.h"

namespace {

constexpr const char* kTabTexts[] = {"Application", "Designer", "My presets"};
constexpr KRVColor kFactoryAccent{50, 88, 141, 255};
constexpr KRVColor kUserAccent{49, 139, 119, 255};
constexpr KRVColor kSeparator{101, 101, 107, 255};

}  // namespace

KRVPresetMenuGroupSwitch::KRVPresetMenuGroupSwitch(const KRVRect& rect, int32_t tag)
    : KRVHorizontalSwitch(rect, tag, nullptr) {
  positionCount = kTabs;
  updateGeometry();
}

void KRVPresetMenuGroupSwitch::computeTabs(const KRVRect& strip, KRVRect (&tabs)[kTabs]) {
  const double l = strip.left, t = strip.top;
  const double h = krvTruncToInt(strip.bottom - t - 8);
  // A strip from 0 to 308 gives floor(300 * 0.333) = 99, so the tabs span 4 to 103, 104 to 203 and
  // 204 to 303.
  const double w = krvTruncToInt(std::floor((strip.right - l - 8) * 0.333));
  tabs[0] = {l + 4, t + 4, l + 4 + w, t + 4 + h};
  for (int k = 1; k < kTabs; ++k) {
    const KRVRect& before = tabs[k - 1];
    tabs[k] = {before.right + 1, before.top, before.right + 1 + w, before.top + h};
  }
}

void KRVPresetMenuGroupSwitch::updateGeometry() { computeTabs(rect, tabRects); }

void KRVPresetMenuGroupSwitch::setViewSize(const KRVRect& r) {
  KRVHorizontalSwitch::setViewSize(r);
  updateGeometry();
}

int32_t KRVPresetMenuGroupSwitch::tabAt(const KRVPoint& where) const {
  for (int32_t k = 0; k < kTabs; ++k)
    if (krvContains(tabRects[k], where)) return k;
  return -1;
}

void KRVPresetMenuGroupSwitch::draw(KRVDrawContext* context) {
  if (!context) return;
  drawTabStrip(context, rect);
  for (int k = 0; k < kTabs; ++k) drawTabLabel(context, tabRects[k], kTabTexts[k]);
  if (hoverTab >= 0 && hoverTab < kTabs) drawHoveredTab(context, tabRects[hoverTab], kTabTexts[hoverTab]);

  // Rounds to the nearest tab: 0, 0.5 and 1 give 0, 1 and 2, and 0.49 gives 1.48, cut to 1.
  const int32_t s = krvTruncToInt(2 * value + 0.5);
  // Drawn after the hover layer, so a tab that is both hovered and selected looks selected.
  if (s >= 0 && s < kTabs) drawSelectedTab(context, tabRects[s], kTabTexts[s], s == 2 ? kUserAccent : kFactoryAccent);
  // One separator between the two tabs that are not selected, unless one of them is hovered.
  if (hoverTab != -1 && hoverTab != s) return;
  // With tab 0 selected the line stands between tabs 1 and 2, with tab 2 selected between 0 and 1.
  // A selected middle tab leaves no adjacent pair, so no line is drawn.
  const KRVRect* beside = s == 0 ? &tabRects[1] : (s == 2 ? &tabRects[0] : nullptr);
  if (!beside) return;
  context->setFrameColor(kSeparator);
  context->drawLine(beside->right, beside->top + 3, beside->right, beside->bottom - 3);
}

KRVMouseResult KRVPresetMenuGroupSwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  const int32_t tab = tabAt(where);
  // A press in a margin or gap counts as handled but keeps the value and notifies nobody.
  if (tab >= 0) {
    value = tab * 0.5;
    valueChanged();
  }
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVPresetMenuGroupSwitch::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  hoverTab = tabAt(where);
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVPresetMenuGroupSwitch::onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) {
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVPresetMenuGroupSwitch::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hoverTab = -1;
  redraw();
  return kKRVMouseHandled;
}

bool KRVPresetMenuGroupSwitch::onWheel(const KRVPoint&, const float&, const KRVButtonState&) {
  redraw();
  return true;
}
