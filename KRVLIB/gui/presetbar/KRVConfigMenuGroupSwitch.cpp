#include "KRVConfigMenuGroupSwitch.h"

#include <cmath>

#include "KRVDrawContext.h"
#include "KRVDrawRoundRect.h"
#include "KRVGuiDefaults.h"
#include "KRVNormalizedRect.h"
#include "KRVRectHit.h"
#include "KRVValueGuards.h"

namespace {

constexpr KRVColor kStripFrame{33, 32, 31, 255};
constexpr KRVColor kStripFill{44, 44, 47, 255};
constexpr KRVColor kWhite{255, 255, 255, 255};
constexpr KRVColor kText{184, 184, 184, 255};
constexpr KRVColor kBright{245, 246, 249, 255};
constexpr KRVColor kHoverLayer{101, 101, 107, 100};
constexpr KRVColor kSelected{101, 101, 107, 255};
constexpr KRVColor kAccent{50, 88, 141, 255};
constexpr double kRadius = 4;
constexpr const char* kTabTexts[] = {"Global settings", "Plugin info"};

}  // namespace

KRVConfigMenuGroupSwitch::KRVConfigMenuGroupSwitch(const KRVRect& rect, int32_t tag)
    : KRVHorizontalSwitch(rect, tag, nullptr) {
  positionCount = 3;  // two tabs; nothing it uses reads the count
  updateTabs();
}

void KRVConfigMenuGroupSwitch::updateTabs() {
  const double l = rect.left, t = rect.top;
  const double half = krvTruncToInt(std::floor((rect.right - l - 8) / 2));
  const double inner = krvTruncToInt(rect.bottom - t - 8);
  tab1Rect = makeNormalizedRect({l + 4, t + 4, l + 4 + half, t + 4 + inner});
  tab2Rect = makeNormalizedRect({tab1Rect.right + 1, tab1Rect.top, tab1Rect.right + 1 + half, tab1Rect.top + inner});
}

void KRVConfigMenuGroupSwitch::setViewSize(const KRVRect& r) {
  KRVHorizontalSwitch::setViewSize(r);
  updateTabs();
}

void KRVConfigMenuGroupSwitch::drawTab(KRVDrawContext* context, int32_t tab) {
  const KRVRect& r = tab == 0 ? tab1Rect : tab2Rect;
  drawRoundRect(r, kKRVDrawFilled, context, kRadius);
  context->drawTextInRect(kTabTexts[tab], r, kKRVTextAlignCenter);
}

void KRVConfigMenuGroupSwitch::draw(KRVDrawContext* context) {
  if (!context) return;
  context->setFrameColor(kStripFrame);
  context->setFillColor(kStripFill);
  drawRoundRect(rect, kKRVDrawFilledAndStroked, context, kRadius);

  context->setFrameColor(kWhite);
  context->setFontColor(kText);
  context->setFont(gFontMenu);
  context->drawTextInRect(kTabTexts[0], tab1Rect, kKRVTextAlignCenter);
  context->drawTextInRect(kTabTexts[1], tab2Rect, kKRVTextAlignCenter);

  context->setFillColor(kHoverLayer);
  context->setFontColor(kBright);
  if (hoveredTab == 0 || hoveredTab == 1) drawTab(context, hoveredTab);

  context->setFillColor(kSelected);
  context->setFontColor(kBright);
  const int32_t selected = krvTruncToInt(value + 0.5);
  if (selected != 0 && selected != 1) return;
  const KRVRect& r = selected == 0 ? tab1Rect : tab2Rect;
  drawRoundRect(r, kKRVDrawFilled, context, kRadius);
  context->setFrameColor(kAccent);
  context->setFillColor(kAccent);
  // A 3-pixel strip in the accent colour along the tab's rounded lower edge.
  KRVRect saved;
  context->getClipRect(saved);
  context->setClipRect({saved.left, r.bottom - 3, saved.right, saved.bottom});
  drawRoundRect(r, kKRVDrawFilled, context, kRadius);
  context->setClipRect(saved);
  context->drawTextInRect(kTabTexts[selected], r, kKRVTextAlignCenter);
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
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
  hoveredTab = krvContains(tab1Rect, where) ? 0 : (krvContains(tab2Rect, where) ? 1 : -1);
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) {
  return onMouseMoved(where, buttons);
}

KRVMouseResult KRVConfigMenuGroupSwitch::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hoveredTab = -1;
  redraw();
  return kKRVMouseHandled;
}

bool KRVConfigMenuGroupSwitch::onWheel(const KRVPoint&, const float&, const KRVButtonState&) {
  redraw();
  return true;
}
