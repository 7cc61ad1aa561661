#pragma once
// A control holding menu entries; its value is the index of the current entry.
// popup shows the entries over the frame as a modal view; choosing one makes
// it current and publishes it (begin edit, value changed, end edit).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TkControl.h"

namespace krvtk {

struct MenuEntry {
  enum Flags : int32_t { kNoFlags = 0, kTitle = 1 << 0, kSeparator = 1 << 1, kChecked = 1 << 2, kDisabled = 1 << 3 };
  std::string title;
  int32_t flags = kNoFlags;
  bool isSeparator() const { return (flags & kSeparator) != 0; }
  bool isTitle() const { return (flags & kTitle) != 0; }
};

class OptionMenu : public Control {
 public:
  // Display style bits.
  static constexpr int32_t kNoTextStyle = 0x8;
  static constexpr int32_t kNoDrawStyle = 0x10;
  static constexpr int32_t kPopupStyle = 0x100;
  static constexpr int32_t kCheckStyle = 0x200;

  OptionMenu(const Rect& size, ControlListener* listener = nullptr, int32_t tag = -1, Bitmap* background = nullptr,
             int32_t style = 0);
  ~OptionMenu() override;

  // Inserts at index (appends for a negative index or one past the end).
  // A title "-" makes a separator whatever the flags.
  MenuEntry* addEntry(std::string_view title, int32_t index = -1, int32_t flags = MenuEntry::kNoFlags);
  MenuEntry* getEntry(int32_t index) const;
  int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
  bool removeEntry(int32_t index);
  bool removeAllEntry();
  // False (nothing changes) out of range or for a separator.
  bool setCurrent(int32_t index);
  int32_t getCurrentIndex() const { return current; }
  void setValue(float value) override;

  void setNbItemsPerColumn(int32_t n) { itemsPerColumn = n > 0 ? n : 1; }
  int32_t getNbItemsPerColumn() const { return itemsPerColumn; }
  void setStyle(int32_t s) { style = s; }
  int32_t getStyle() const { return style; }

  // False when not in an open frame or already open.
  bool popup();
  bool isPopupOpen() const { return popupView != nullptr; }
  // Closes an open popup; a chosen index >= 0 becomes current and is published.
  void closePopup(int32_t chosenIndex);
  // The popup's rectangle in frame coordinates while it is open.
  Rect getPopupRect() const;

 private:
  friend class MenuPopupView;
  void updateRange();
  std::vector<std::unique_ptr<MenuEntry>> entries;
  int32_t current = 0;
  int32_t itemsPerColumn = 32;
  int32_t style;
  View* popupView = nullptr;
};

}  // namespace krvtk
