/*
 * Shows two tabs side by side and publishes 0 or 1 when one is clicked with the left button. Both
 * tab rectangles are derived from the control's own rectangle and serve drawing and hit tests
 * alike, so they have to be recomputed after each resize. Hover is tracked apart from the value
 * and only affects the drawing.
 */
#include "KRVConfigMenuGroupSwitch.h"

#include <cmath>

#include "KRVNormalizedRect.h"
#include "KRVRectHit.h"
#include "KRVTabStripDrawing.h"
#include "KRVValueGuards.h"

namespace {

constexpr KRVColor kAccent{50, 88, 141, 255};
constexpr const char* kTabTexts[] = {"Global settings", "Plugin info"};

}  // namespace

KRVConfigMenuGroupSwitch::KRVConfigMenuGroupSwitch(const KRVRect& rect, int32_t tag)
    : KRVHorizontalSwitch(rect, tag, nullptr) {
  positionCount = 3;  // two tabs; nothing it uses reads the count
  updateTabs();
}

void KRVConfigMenuGroupSwitch::updateTabs() {
  const double l = rect.left, t = rect.top;
  // The 8 is a margin of 4 on both sides. A width of 209 gives 100.5, floored to 100: the first
  // tab runs from l + 4 to l + 104 and the second from l + 105 to l + 205.
  const double half = krvTruncToInt(std::floor((rect.right - l - 8) / 2));
  const double inner = krvTruncToInt(rect.bottom - t - 8);
  tab1Rect = makeNormalizedRect({l + 4, t + 4, l + 4 + half, t + 4 + inner});
  tab2Rect = makeNormalizedRect({tab1Rect.right + 1, tab1Rect.top, tab1Rect.right + 1 + half, tab1Rect.top + inner});
}

void KRVConfigMenuGroupSwitch::setViewSize(const KRVRect& r) {
  KRVHorizontalSwitch::setViewSize(r);
  // Comes after the base call because the tabs are computed from rect.
  updateTabs();
}

void KRVConfigMenuGroupSwitch::draw(KRVDrawContext* context) {
  if (!context) return;
  drawTabStrip(context, rect);
  drawTabLabel(context, tab1Rect, kTabTexts[0]);
  drawTabLabel(context, tab2Rect, kTabTexts[1]);
  if (hoveredTab == 0 || hoveredTab == 1) drawHoveredTab(context, tabRect(hoveredTab), kTabTexts[hoveredTab]);
  // Rounds to the nearest tab: 0.4 gives 0 and 0.5 gives 1. The selected tab is drawn after the
  // hovered one, so it wins when both are the same.
  const int32_t selected = krvTruncToInt(value + 0.5);
  if (selected == 0 || selected == 1) drawSelectedTab(context, tabRect(selected), kTabTexts[selected], kAccent);
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  // Unlike the two-way switch row, other buttons are reported as not handled.
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseNotHandled;
  if (krvContains(tab1Rect, where)) {
    value = 0;
    valueChanged();
  } else if (krvContains(tab2Rect, where)) {
    value = 1;
    valueChanged();
  }
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseMoved(const KRVPoint& where, const KRVButtonState&) {
  // A point on neither tab, such as in the margin, gives -1, which draw treats as no hover.
  hoveredTab = krvContains(tab1Rect, where) ? 0 : (krvContains(tab2Rect, where) ? 1 : -1);
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) {
  // Entering counts as a move, so the tab under the pointer lights up at once.
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hoveredTab = -1;
  redraw();
  return kKRVMouseHandled;
}

bool KRVConfigMenuGroupSwitch::onWheel(const KRVPoint&, const float&, const KRVButtonState&) {
  // Returns true without touching the value, so the wheel never switches tabs.
  redraw();
  return true;
}
