/*
 * Paints a tab strip in layers that the caller stacks: the strip, the plain labels, the hovered
 * tab, then the selected one. Only drawTabLabel sets the font, so it has to run before the two
 * highlight functions, whose brighter labels reuse it. The colours each function sets stay set in
 * the context afterwards.
 */
#include "KRVTabStripDrawing.h"

#include "KRVDrawRoundRect.h"
#include "KRVGuiDefaults.h"

namespace {

constexpr KRVColor kStripFrame{33, 32, 31, 255};
constexpr KRVColor kStripFill{44, 44, 47, 255};
constexpr KRVColor kText{184, 184, 184, 255};
constexpr KRVColor kBright{245, 246, 249, 255};
constexpr KRVColor kHoverLayer{101, 101, 107, 100};
constexpr KRVColor kSelected{101, 101, 107, 255};
constexpr double kRadius = 4;
constexpr double kFootBand = 3;

void drawBrightLabel(KRVDrawContext* context, const KRVRect& tab, const char* label) {
  context->setFontColor(kBright);
  context->drawTextInRect(label, tab, kKRVTextAlignCenter);
}

}  // namespace

void drawTabStrip(KRVDrawContext* context, const KRVRect& strip) {
  context->setFrameColor(kStripFrame);
  context->setFillColor(kStripFill);
  drawRoundRect(strip, kKRVDrawFilledAndStroked, context, kRadius);
}

void drawTabLabel(KRVDrawContext* context, const KRVRect& tab, const char* label) {
  context->setFont(gFontMenu);
  context->setFontColor(kText);
  context->drawTextInRect(label, tab, kKRVTextAlignCenter);
}

void drawHoveredTab(KRVDrawContext* context, const KRVRect& tab, const char* label) {
  context->setFillColor(kHoverLayer);
  drawRoundRect(tab, kKRVDrawFilled, context, kRadius);
  drawBrightLabel(context, tab, label);
}

void drawSelectedTab(KRVDrawContext* context, const KRVRect& tab, const char* label, const KRVColor& accent) {
  context->setFillColor(kSelected);
  drawRoundRect(tab, kKRVDrawFilled, context, kRadius);
  context->setFrameColor(accent);
  context->setFillColor(accent);
  KRVRect saved;
  context->getClipRect(saved);
  // The same rounded plate is drawn again in the accent colour but cut to its foot, so the band
  // follows the rounded corners. A tab bottom of 30 starts the clip at 27.
  context->setClipRect({saved.left, tab.bottom - kFootBand, saved.right, saved.bottom});
  drawRoundRect(tab, kKRVDrawFilled, context, kRadius);
  // Restored before the label, which would otherwise be cut to the band.
  context->setClipRect(saved);
  drawBrightLabel(context, tab, label);
}
