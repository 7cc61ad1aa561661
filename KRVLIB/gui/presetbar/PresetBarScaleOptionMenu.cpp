/*
 * Lets the base menu paint itself and then rules a line along the top edge of each separated row,
 * so the lines lie over the rows.
 */
#include "PresetBarScaleOptionMenu.h"

#include "KRVDrawContext.h"

namespace {

constexpr KRVColor kSeparator{184, 184, 184, 200};
constexpr int32_t kSeparatedRows[] = {8, 10};

}  // namespace

void PresetBarScaleOptionMenu::draw(KRVDrawContext* context) {
  if (!context) return;
  KRVCustomizableOptionMenu::draw(context);
  context->setLineWidth(1);
  context->setFrameColor(kSeparator);
  for (int32_t row : kSeparatedRows) {
    // A shorter list has no such row to read.
    if (row >= getItemCount()) continue;
    const double y = items[size_t(row)].rect.top;
    context->drawLine(rect.left, y, rect.right, y);
  }
}
