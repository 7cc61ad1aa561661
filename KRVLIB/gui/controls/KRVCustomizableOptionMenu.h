// A popup list the framework draws itself: rows of text with an id each, the
// row under the mouse stroked, the selected row filled. A click asks the
// owning handler to close the popup first and then publishes the value, the
// selected row's position i / (n - 1).
#pragma once

#include <cstddef>
#include <vector>

#include "KRVCustomControl.h"

class KRVCustomizableOptionMenuPackageHandler;

struct KRVOptionMenuItem {
  char text[64];  // at most 63 characters
  KRVRect rect;   // in the menu's coordinates
  int32_t id;     // what the menu's owner gives the row
};

class KRVCustomizableOptionMenu : public KRVCustomControl {
 public:
  KRVCustomizableOptionMenu(const KRVRect& rect, int32_t tag);
  ~KRVCustomizableOptionMenu() override;

  // Appends a row under the last one; a longer text is cut to 63 characters.
  void addItem(const char* text, int32_t id);
  // The owner's closePopup and a redraw of the owner; nothing without one.
  void closeOwnerPopup();
  // A left press outside every row: the popup closes and the unchanged value
  // is published. The mouse catchers around the popup use it too.
  void pressOutside(const KRVButtonState& buttons);
  // Sizes the menu to its rows when rows were added since the last sizing.
  void fitToRows();
  void clearRows() { hoveredRow = selectedRow = -1; }

  // Selects the row of v (from v itself, not the clamped value); a value off
  // the rows clears the selection, NaN changes nothing.
  void setValue(double v) override;
  void setTag(int32_t t) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;

  int32_t getItemCount() const { return int32_t(items.size()); }
  const KRVOptionMenuItem& getItem(int32_t i) const { return items[size_t(i)]; }
  int32_t getHoveredRow() const { return hoveredRow; }
  int32_t getSelectedRow() const { return selectedRow; }
  const KRVRect& getHitRect() const { return hitRect; }
  bool isLayoutDirty() const { return layoutDirty; }
  KRVCustomizableOptionMenuPackageHandler* getOwner() const { return owner; }
  void setOwner(KRVCustomizableOptionMenuPackageHandler* handler) { owner = handler; }

 protected:
  // The first row whose rectangle holds the point, when it lies in hitRect; else -1.
  int32_t rowAt(const KRVPoint& where) const;
  void drawRowText(KRVDrawContext* context, const KRVOptionMenuItem& item);

  std::vector<KRVOptionMenuItem> items;
  KRVRect hitRect;
  double rowHeight = 20;
  double rowWidth = 0;
  double marginX = 4;
  double marginY = 4;
  double textInsetX = 5;
  double textOffsetY = -1;
  KRVRect nextRowRect;
  int32_t hoveredRow = -1;
  int32_t selectedRow = -1;
  bool layoutDirty = true;
  KRVCustomizableOptionMenuPackageHandler* owner = nullptr;
};
