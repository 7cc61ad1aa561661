// A self-drawn scrolling list of up to 512 cells laid out column by column,
// with a scroll bar, hover and selection highlights, clicks, drags and the
// wheel. A click on a cell makes it the cursor and notifies the listener; a
// click on the list's empty area or beside it notifies a click beside the
// cells. The browser's group column and preset columns derive from it.
#pragma once

#include "KRVCustomControl.h"

class KRVPresetCustomMenu : public KRVCustomControl {
 public:
  static constexpr int kItemSlots = 512;
  static constexpr int kCellTextBytes = 64;

  struct Item {
    KRVRect rect;        // in content coordinates
    int32_t value = -1;  // what the cell stands for; -1 = no item
  };

  KRVPresetCustomMenu(const KRVRect& rect, int32_t tag);

  // Stores the rectangle, lays the cells out, passes it to the view, redraws.
  void setViewSize(const KRVRect& r) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // The list area, the bar, the cell size and the grid from the rectangle;
  // back to the top; the items rebuilt.
  void layoutCells();
  // Refills the items for what the list shows, places the cells and the
  // thumb; a list without a cursor goes back to its top.
  void rebuildItems();
  // The text of cell k, at most kCellTextBytes with its NUL.
  virtual void getCellText(int32_t cell, char* text);

  void updateScrollRange();
  void updateScrollBar();
  void applyScrollPosition();

  // The value of the item under the cursor; -1 without one.
  int32_t cursorValue() const;
  int32_t cursor = -1;

  bool wasClickedBeside() const { return clickedBeside != 0; }
  void clearClickedBeside() { clickedBeside = 0; }
  int32_t getItemCount() const { return itemCount; }
  const Item& getItem(int32_t k) const { return items[k]; }
  const KRVRect& getListRect() const { return listRect; }
  const KRVRect& getScrollBarRect() const { return scrollBarRect; }
  const KRVRect& getThumbRect() const { return thumbRect; }
  double getScrollPosition() const { return scrollPosition; }
  double getOffsetY() const { return offsetY; }
  int32_t getColumns() const { return columns; }
  int32_t getRowsVisible() const { return rowsVisible; }
  int32_t getRowsNeeded() const { return rowsNeeded; }
  int32_t getHoverCell() const { return hoverCell; }
  bool isThumbHighlighted() const { return thumbHighlighted != 0; }
  double getCellWidth() const { return cellWidth; }
  const KRVColor& getHighlightColor() const { return highlightColor; }

 protected:
  // How many cells the list shows (at most kItemSlots); the values are 0..n-1.
  virtual int32_t countItems();
  // The press that every list shares.
  KRVMouseResult press(const KRVPoint& where, const KRVButtonState& buttons);

  uint8_t clickedBeside = 0;
  KRVColor highlightColor{50, 88, 141, 255};

 private:
  // The first cell that holds the point of the list area, or -1.
  int32_t cellAt(const KRVPoint& where) const;
  KRVRect shown(int32_t k) const;
  bool overlapsList(const KRVRect& r) const;
  // The thumb's centre to the pointer's y.
  void jumpTo(double y);
  void dragThumb(const KRVPoint& where, const KRVButtonState& buttons);
  void stepCursor(float distance);
  void scrollCursorIntoView();
  void pick();

  uint8_t scrollBarShown = 1;
  KRVRect scrollBarRect;
  KRVRect thumbRect;
  uint8_t thumbHighlighted = 0;
  double dragAnchorY = 0;
  KRVButtonState dragButtons = 0;
  uint8_t thumbDragging = 0;
  double minOffset = 0;
  double maxOffset = 0;
  double thumbTravel = 0;
  double scrollPosition = 0;
  double fineFactor = 0.1;
  KRVRect listRect;
  int32_t cellHeight = 20;
  int32_t cellWidth = 200;
  double cellOriginX = 4;
  double cellOriginY = 4;
  double textInsetX = 5;
  double textInsetY = -1;
  double offsetX = 0;
  double offsetY = 0;
  int32_t rowsVisible = 1;
  int32_t columns = 1;
  int32_t rowsNeeded = 0;
  int32_t hoverCell = -1;
  int32_t itemCount = 0;
  Item items[kItemSlots];
};
