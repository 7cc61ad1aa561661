/*
 * Draws and operates a scrolling list of numbered cells in columns, which a derived class fills
 * through countItems() and getCellText(). A layout sets the grid and then rebuilds the items. Cell
 * rectangles stay in unscrolled coordinates, and the offsets shift them for drawing and hit tests.
 * Dragging and the plain wheel change scrollPosition, from 0 to 1, which applyScrollPosition()
 * turns into the thumb's place and the offset. A pick is reported through valueChanged(), and the
 * choice itself lies in the cursor.
 */
#include "KRVPresetCustomMenu.h"

#include <cmath>
#include <cstdio>

#include "KRVDrawContext.h"
#include "KRVDrawRoundRect.h"
#include "KRVFitTextToWidth.h"
#include "KRVGuiDefaults.h"
#include "KRVRectHit.h"
#include "KRVValueGuards.h"

namespace {

constexpr KRVColor kFrame{208, 224, 238, 200};
constexpr KRVColor kFill{22, 23, 26, 150};
constexpr KRVColor kText{184, 184, 184, 255};
constexpr KRVColor kBright{245, 246, 249, 255};
constexpr KRVColor kEdge{184, 184, 184, 255};
constexpr KRVColor kBarTrack{0, 0, 0, 60};
constexpr KRVColor kThumbStrong{208, 224, 238, 200};
constexpr KRVColor kThumbWeak{208, 224, 238, 100};
constexpr uint8_t kShadeAlpha[] = {225, 175, 125, 75, 25};
constexpr double kBarWidth = 16;
constexpr double kBarGap = 3;
constexpr double kRadius = 4;
constexpr double kWheelStep = 0.02;

KRVRect moved(const KRVRect& r, double dx, double dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

KRVPresetCustomMenu::KRVPresetCustomMenu(const KRVRect& rect, int32_t tag) : KRVCustomControl(rect, tag, nullptr) {
  layoutCells();
}

void KRVPresetCustomMenu::setViewSize(const KRVRect& r) {
  // Set before the layout, because layoutCells() reads rect.
  rect = r;
  layoutCells();
  KRVCustomControl::setViewSize(r);
  redraw();
}

// A list 450 wide and 210 high gets two columns of 200 and ten rows; one 150 wide gets a single
// column of 150. At least one column is kept, because updateScrollRange() divides by the number.
// Each new layout scrolls back to the top.
void KRVPresetCustomMenu::layoutCells() {
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  listRect = rect;
  if (scrollBarShown) {
    scrollBarRect = {r - kBarWidth, t, r, b};
    thumbRect = {r - kBarWidth, t, r, t + 10};
    listRect.right = r - kBarWidth - kBarGap;
  }
  const double listWidth = listRect.right - l, listHeight = b - t;
  cellHeight = 20;
  cellWidth = listWidth < 200 ? krvTruncToInt(listWidth) : 200;
  cellOriginX = cellOriginY = 4;
  textInsetX = 5;
  textInsetY = -1;
  columns = cellWidth > 0 ? krvTruncToInt(listWidth / cellWidth) : 1;
  if (columns < 1) columns = 1;
  rowsVisible = krvTruncToInt(listHeight / cellHeight);
  if (rowsVisible < 1) rowsVisible = 1;
  scrollPosition = 0;
  offsetX = offsetY = 0;
  rebuildItems();
}

int32_t KRVPresetCustomMenu::countItems() { return kItemSlots; }

void KRVPresetCustomMenu::rebuildItems() {
  itemCount = countItems();
  if (itemCount < 0) itemCount = 0;
  if (itemCount > kItemSlots) itemCount = kItemSlots;
  for (int32_t k = 0; k < kItemSlots; ++k) items[k].value = k < itemCount ? k : -1;
  // The order matters: the range gives the rows that size the thumb, updateScrollBar() puts the
  // thumb at the top, and the last call moves it to the scroll position.
  updateScrollRange();
  updateScrollBar();
  applyScrollPosition();
}

void KRVPresetCustomMenu::updateScrollRange() {
  // Rounded up, and cells run down a column first: 100 items in 3 columns need 34 rows, and item
  // 40 lies in column 1, row 6. With 10 visible rows, 5 items need only 2, which is raised to 9,
  // so all five stand in the first column.
  rowsNeeded = (itemCount + columns - 1) / columns;
  if (rowsNeeded < rowsVisible) rowsNeeded = rowsVisible - 1;  // it fits: nothing scrolls
  const int32_t perColumn = rowsNeeded > 0 ? rowsNeeded : 1;
  for (int32_t k = 0; k < kItemSlots; ++k) {
    if (k >= itemCount) {
      items[k].rect = {0, 0, 0, 0};
      continue;
    }
    const double left = listRect.left + cellOriginX + double(k / perColumn) * cellWidth;
    const double top = listRect.top + cellOriginY + double(k % perColumn) * cellHeight;
    items[k].rect = {left, top, left + cellWidth, top + cellHeight};
  }
}

void KRVPresetCustomMenu::updateScrollBar() {
  const double barHeight = scrollBarRect.bottom - scrollBarRect.top;
  // Everything visible, or nothing to show, is a full thumb.
  const double share = rowsNeeded > rowsVisible ? double(rowsVisible) / rowsNeeded : 1.0;
  // With 40 rows needed, 10 visible and a bar 200 high, the thumb is 50 high and can travel 150,
  // and the list can move up by 600 pixels.
  const double thumbHeight = std::fmin(1.0, std::fmax(0.0, share)) * barHeight;
  thumbRect = {scrollBarRect.left, scrollBarRect.top, scrollBarRect.right, scrollBarRect.top + thumbHeight};
  thumbTravel = std::fabs(barHeight - thumbHeight);
  // Without a cursor the list goes back to the top.
  scrollPosition = cursor == -1 ? 0.0 : krvClampUnit(scrollPosition);
  minOffset = std::fmin(0.0, double(rowsVisible - rowsNeeded) * cellHeight);
  maxOffset = 0;
}

// With a travel of 150 and a minOffset of -600, position 0.5 puts the thumb 75 below the bar's top
// and the offset at -300.
void KRVPresetCustomMenu::applyScrollPosition() {
  scrollPosition = krvClampUnit(scrollPosition);
  const double thumbHeight = thumbRect.bottom - thumbRect.top;
  thumbRect.top = scrollBarRect.top + scrollPosition * thumbTravel;
  thumbRect.bottom = thumbRect.top + thumbHeight;
  offsetY = std::fmax(minOffset, std::fmin(0.0, -(std::fabs(minOffset) * scrollPosition)));
}

void KRVPresetCustomMenu::getCellText(int32_t cell, char* text) {
  std::snprintf(text, kCellTextBytes, cell < 10 ? "0%d. %.32s" : "%d. %.32s", int(cell), "Cell txt");
}

// Gives -1 when no cell is chosen or the cursor lies past the end of a list that has shrunk.
int32_t KRVPresetCustomMenu::cursorValue() const {
  return cursor >= 0 && cursor < itemCount ? items[cursor].value : -1;
}

// Where cell k appears after scrolling; cellAt() takes the same offsets off the pointer instead.
KRVRect KRVPresetCustomMenu::shown(int32_t k) const { return moved(items[k].rect, offsetX, offsetY); }

bool KRVPresetCustomMenu::overlapsList(const KRVRect& r) const {
  return r.bottom >= listRect.top && r.top <= listRect.bottom;
}

void KRVPresetCustomMenu::draw(KRVDrawContext* context) {
  if (!context) return;
  context->setLineWidth(2);
  context->setFrameColor(kFrame);
  context->setFillColor(kFill);
  context->drawRect(rect, kKRVDrawFilledAndStroked);

  context->setFont(gFontArial14);
  context->setFontColor(kText);
  char text[kCellTextBytes];
  for (int32_t k = 0; k < itemCount && items[k].value != -1; ++k) {
    const KRVRect cell = shown(k);
    if (!overlapsList(cell)) continue;  // outside the visible band
    getCellText(k, text);
    fitTextToWidth(text, cellWidth);
    context->drawTextInRect(text, moved(cell, textInsetX, textInsetY), kKRVTextAlignLeft);
  }
  // The chosen cell is drawn a second time, so its highlight and bright text cover the plain text
  // from the loop.
  if (cursor >= 0 && cursor < itemCount && overlapsList(shown(cursor))) {
    const KRVRect cell = shown(cursor);
    context->setFillColor(highlightColor);
    drawRoundRect(cell, kKRVDrawFilled, context, kRadius);
    getCellText(cursor, text);
    fitTextToWidth(text, cellWidth);
    context->setFontColor(kBright);
    context->drawTextInRect(text, moved(cell, textInsetX, textInsetY), kKRVTextAlignLeft);
  }
  if (hoverCell >= 0 && hoverCell < itemCount) {
    context->setFrameColor(kFrame);
    drawRoundRect(shown(hoverCell), kKRVDrawStroked, context, kRadius);
  }

  // Shading along the top and bottom edges, darkest at the edge.
  context->setLineWidth(1.5);
  for (int k = 0; k < 5; ++k) {
    context->setFrameColor({0, 0, 0, kShadeAlpha[k]});
    context->drawLine(rect.left + 1, rect.top + 0.5 + k, rect.right - 1, rect.top + 0.5 + k);
    context->drawLine(rect.left + 1, rect.bottom - 0.5 - k, rect.right - 1, rect.bottom - 0.5 - k);
  }
  context->setLineWidth(2);
  context->setFrameColor(kEdge);
  context->drawRect(rect, kKRVDrawStroked);

  if (!scrollBarShown) return;
  context->setFillColor(kBarTrack);
  context->drawRect({scrollBarRect.left + 1, scrollBarRect.top + 2, scrollBarRect.right - 1, scrollBarRect.bottom - 2},
                    kKRVDrawFilled);
  context->setFrameColor(kThumbStrong);
  context->setFillColor(thumbHighlighted ? kThumbStrong : kThumbWeak);
  drawRoundRect({thumbRect.left + 3, thumbRect.top + 2, thumbRect.right - 3, thumbRect.bottom - 2},
                kKRVDrawFilledAndStroked, context, kRadius);
}

int32_t KRVPresetCustomMenu::cellAt(const KRVPoint& where) const {
  const KRVPoint content{where.x - offsetX, where.y - offsetY};
  for (int32_t k = 0; k < itemCount; ++k)
    if (krvContains(items[k].rect, content)) return k;
  return -1;
}

void KRVPresetCustomMenu::pick() {
  // The value is 0 for each cell, so it does not tell which one was picked.
  value = 0;
  valueChanged();
}

// Centres the thumb on y. For a bar from 0 to 200 and a thumb of 50, y = 100 gives (100 - 25) /
// (175 - 25) = 0.5. Only scrollPosition changes, so applyScrollPosition() has to follow.
void KRVPresetCustomMenu::jumpTo(double y) {
  const double half = (thumbRect.bottom - thumbRect.top) / 2;
  const double top = scrollBarRect.top + half, bottom = scrollBarRect.bottom - half;
  if (y <= top) {
    scrollPosition = 0;
  } else if (y >= bottom) {
    scrollPosition = 1;
  } else {
    scrollPosition = bottom > top ? (y - top) / (bottom - top) : 0;
  }
}

KRVMouseResult KRVPresetCustomMenu::press(const KRVPoint& where, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandled;
  // Reset at each left press, so that it describes this click and not an earlier one.
  clickedBeside = 0;
  if (krvContains(listRect, where)) {
    const int32_t k = cellAt(where);
    if (k >= 0) {
      cursor = k;
    } else {
      clickedBeside = 1;  // below the last cell: the browser closes
    }
    pick();
    redraw();
  } else if (scrollBarShown && krvContains(scrollBarRect, where)) {
    dragAnchorY = where.y;
    if (buttons & kKRVButtonControl) {
      jumpTo(where.y);
      applyScrollPosition();
      redraw();
    } else {
      // Stored first, because onMouseMoved() drags only with the left button in both states.
      // Without Control, a press on the track beside the thumb scrolls nothing.
      dragButtons = buttons;
      onMouseMoved(where, buttons);
    }
  } else {
    clickedBeside = 1;
    valueChanged();
    redraw();
  }
  return kKRVMouseHandled;
}

KRVMouseResult KRVPresetCustomMenu::onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) {
  return press(where, buttons);
}

// Adds up pointer steps: with a travel of 150, 15 pixels change the position by 0.1, and Shift
// scales the step by fineFactor. In a fine drag the anchor follows the pointer and can leave the
// thumb, so Shift keeps a running drag going even then.
void KRVPresetCustomMenu::dragThumb(const KRVPoint& where, const KRVButtonState& buttons) {
  const bool shift = (buttons & kKRVButtonShift) != 0;
  const bool anchorOnThumb = dragAnchorY >= thumbRect.top && dragAnchorY <= thumbRect.bottom;
  if (anchorOnThumb || (shift && thumbDragging)) {
    thumbDragging = 1;
    const double delta = (where.y - dragAnchorY) * (shift ? fineFactor : 1.0);
    const double position = thumbTravel > 0 ? scrollPosition + delta / thumbTravel : 0.0;
    if (position < 0) {
      scrollPosition = 0;  // the anchor stays where the thumb ran out
    } else if (position > 1) {
      scrollPosition = 1;
    } else {
      scrollPosition = position;
      dragAnchorY = where.y;
    }
  } else if (thumbDragging) {
    // After a fine drag the pointer ran ahead of the thumb: it catches up.
    jumpTo(dragAnchorY);
    dragAnchorY = where.y;
  }
}

KRVMouseResult KRVPresetCustomMenu::onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) {
  hoverCell = -1;
  // thumbDragging keeps the drag alive when the pointer leaves the bar.
  if ((scrollBarShown && krvContains(scrollBarRect, where)) || thumbDragging) {
    thumbHighlighted = 1;
    if ((dragButtons & kKRVButtonLeft) && (buttons & kKRVButtonLeft)) dragThumb(where, buttons);
    scrollPosition = krvClampUnit(scrollPosition);
    applyScrollPosition();
  } else if (krvContains(listRect, where)) {
    const int32_t k = cellAt(where);
    if (k >= 0) {
      hoverCell = k;
      thumbHighlighted = 0;
    }
  }
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVPresetCustomMenu::onMouseUp(const KRVPoint&, const KRVButtonState&) {
  thumbDragging = 0;
  redraw();
  return kKRVMouseHandled;
}

// A running drag is kept; onMouseUp() or the wheel ends it.
KRVMouseResult KRVPresetCustomMenu::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hoverCell = -1;
  thumbHighlighted = 0;
  redraw();
  return kKRVMouseHandled;
}

// Needs at least one item. From cursor -1 either direction ends on cell 0, and distances within
// 0.1 take no step.
void KRVPresetCustomMenu::stepCursor(float distance) {
  if (distance > 0.1f) --cursor;
  if (distance < -0.1f) ++cursor;
  if (cursor < 0) cursor = 0;
  if (cursor > itemCount - 1) cursor = itemCount - 1;
}

// Needs a cursor inside the list. For a list from 0 to 200, a cell from 244 to 264 sets the offset
// to -64. The position is then worked out from the offset, the reverse of applyScrollPosition(),
// so that the thumb and later scrolling agree with it.
void KRVPresetCustomMenu::scrollCursorIntoView() {
  const KRVRect& cell = items[cursor].rect;
  if (cell.bottom + offsetY >= listRect.bottom) offsetY -= cell.bottom + offsetY - listRect.bottom;
  if (listRect.top >= cell.top + offsetY) offsetY = listRect.top - cell.top;
  offsetY = std::fmax(minOffset, std::fmin(maxOffset, offsetY));
  const double range = maxOffset - minOffset;
  scrollPosition = range > 0 ? krvClampUnit(std::fabs(offsetY / range)) : 0.0;
  const double thumbHeight = thumbRect.bottom - thumbRect.top;
  thumbRect.top = scrollBarRect.top + scrollPosition * thumbTravel;
  thumbRect.bottom = thumbRect.top + thumbHeight;
}

bool KRVPresetCustomMenu::onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) {
  thumbHighlighted = 0;
  thumbDragging = 0;
  const bool inList = krvContains(listRect, where);
  if (inList && (buttons & kKRVButtonShift)) {
    if (itemCount <= 0) return true;
    stepCursor(distance);
    // Cleared before the pick, so that an earlier click beside the cells is not taken for this
    // one.
    clickedBeside = 0;
    pick();
    // The listener may have rebuilt the list; only a cursor still in it scrolls.
    if (cursor >= 0 && cursor < itemCount) scrollCursorIntoView();
    redraw();
  } else if (inList || (scrollBarShown && krvContains(scrollBarRect, where))) {
    // Fifty steps cover the whole range; with a minOffset of -600 one step is 12 pixels.
    if (distance > 0.1f) scrollPosition -= kWheelStep;
    if (distance < -0.1f) scrollPosition += kWheelStep;
    applyScrollPosition();
    thumbHighlighted = 1;
    redraw();
  }
  return true;
}
