/*
 * Splits, fills and captions the rows of the configuration menu, so that all rows using these
 * helpers line up. The drawing helpers set the colours and font they need on the context and leave
 * them set.
 */
#include "KRVConfigMenuRow.h"

#include <cmath>
#include <cstring>

#include "KRVDrawRoundRect.h"
#include "KRVGuiDefaults.h"

namespace {

constexpr KRVColor kRowPlate{44, 44, 47, 100};
constexpr KRVColor kWhite{255, 255, 255, 255};
constexpr KRVColor kText{184, 184, 184, 255};

}  // namespace

void configRowRects(const KRVRect& row, KRVRect* caption, KRVRect* button) {
  // A 400-pixel row gives half = 199: the caption ends at 199 and the button starts at 201, 2
  // pixels apart.
  const double half = std::floor((row.right - row.left) / 2 - 1);
  *caption = {row.left + 20, row.top, row.left + half, row.bottom};
  *button = {row.right - half, row.top, row.right, row.bottom};
}

void copyConfigText(char (&to)[kKRVConfigTextBytes], const char* from) {
  // strncpy adds no terminator to a text that fills its count; the zeroed last byte supplies it.
  std::memset(to, 0, sizeof to);
  if (from) std::strncpy(to, from, sizeof to - 1);
}

void fillConfigRect(KRVDrawContext* context, const KRVRect& rect, const KRVColor& fill) {
  context->setFillColor(fill);
  drawRoundRect(rect, kKRVDrawFilled, context, 4);
}

void drawConfigRowPlate(KRVDrawContext* context, const KRVRect& row) { fillConfigRect(context, row, kRowPlate); }

void drawConfigCaption(KRVDrawContext* context, const KRVRect& captionRect, const char* caption) {
  context->setFrameColor(kWhite);
  context->setFontColor(kText);
  context->setFont(gFontMenu);
  context->drawTextInRect(caption, captionRect, kKRVTextAlignLeft);
}
