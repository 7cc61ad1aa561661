/*
 * A control whose value is the index of the chosen entry in a list it owns. The popup is a modal
 * view on the frame: popup opens it, and closePopup takes it down and then reports a choice to the
 * listener. Every change to the list updates the control's maximum, so that it matches the last
 * index.
 */
#include "TkOptionMenu.h"

#include "MenuPopupView.h"
#include "TkFrame.h"

namespace krvtk {

OptionMenu::OptionMenu(const Rect& r, ControlListener* l, int32_t tag, Bitmap* background, int32_t s)
    : Control(r, l, tag, background), style(s) {
  updateRange();
}

// An open popup holds a reference, so no popup is open here.
OptionMenu::~OptionMenu() = default;

void OptionMenu::updateRange() { setMax(entries.empty() ? 0.0f : static_cast<float>(entries.size() - 1)); }

MenuEntry* OptionMenu::addEntry(std::string_view title, int32_t index, int32_t flags) {
  auto entry = std::make_unique<MenuEntry>();
  entry->title.assign(title);
  entry->flags = title == "-" ? MenuEntry::kSeparator : flags;
  MenuEntry* e = entry.get();
  // A negative index or one past the end appends.
  if (index < 0 || index >= getNbEntries())
    entries.push_back(std::move(entry));
  else
    entries.insert(entries.begin() + index, std::move(entry));
  updateRange();
  return e;
}

MenuEntry* OptionMenu::getEntry(int32_t index) const {
  return index >= 0 && index < getNbEntries() ? entries[static_cast<size_t>(index)].get() : nullptr;
}

bool OptionMenu::removeEntry(int32_t index) {
  if (!getEntry(index)) return false;
  entries.erase(entries.begin() + index);
  updateRange();
  // Removing the last of three entries while it is current moves current from 2 to 1; an emptied
  // menu gives 0.
  if (current >= getNbEntries()) current = std::max(0, getNbEntries() - 1);
  return true;
}

bool OptionMenu::removeAllEntry() {
  entries.clear();
  current = 0;
  updateRange();
  Control::setValue(0);
  return true;
}

// Separators and bad indexes are refused and leave the old choice in place.
bool OptionMenu::setCurrent(int32_t index) {
  const MenuEntry* e = getEntry(index);
  if (!e || e->isSeparator()) return false;
  current = index;
  Control::setValue(static_cast<float>(index));
  setDirty();
  return true;
}

void OptionMenu::setValue(float value) {
  Control::setValue(value);
  // Rounds to the nearest index, so 1.6 selects entry 2. On a separator the value changes but
  // current stays.
  const int32_t i = static_cast<int32_t>(getValue() + 0.5f);
  if (const MenuEntry* e = getEntry(i); e && !e->isSeparator()) current = i;
}

bool OptionMenu::popup() {
  Frame* frame = getFrame();
  if (!frame || !isAttached() || popupView) return false;
  const Point tl = localToFrame({size.left, size.top});
  const Rect anchor{tl.x, tl.y, tl.x + size.width(), tl.y + size.height()};
  const Rect& fs = frame->getViewSize();
  // Dividing by the zoom gives the frame's size in view units: 800 pixels at zoom 2 are 400.
  const Rect area{0, 0, fs.width() / frame->getZoom(), fs.height() / frame->getZoom()};
  popupView = new MenuPopupView(this, MenuPopupView::layout(*this, anchor, area));
  frame->pushModalView(popupView);
  return true;
}

Rect OptionMenu::getPopupRect() const { return popupView ? popupView->getViewSize() : Rect{}; }

void OptionMenu::closePopup(int32_t chosenIndex) {
  if (!popupView) return;
  View* view = popupView;
  // Cleared before the view is popped, so a nested closePopup returns at once.
  popupView = nullptr;
  remember();  // popping the view drops its reference on this menu
  if (Frame* frame = view->getFrame())
    frame->popModalView(view);
  else
    view->forget();
  // A negative index closes without a choice. Picking the entry that is already current still
  // notifies the listener.
  if (chosenIndex >= 0 && setCurrent(chosenIndex)) {
    beginEdit();
    valueChanged();
    endEdit();
  }
  forget();
}

}  // namespace krvtk
