/*
 * Maps the engine's menu calls onto the toolkit menu, checking indexes and null titles on the way.
 * The selected entry is kept as the control's float value, which setCurrent writes and getCurrent
 * reads.
 */
#include "CKRVOptionMenuWrapper.h"

namespace Halcyra {

void CKRVOptionMenuWrapper::notifyValueChanged() {
  // The begin and end calls bracket the change, so the listener gets it as one complete edit.
  beginEdit();
  krvtk::Control::valueChanged();
  endEdit();
}

void CKRVOptionMenuWrapper::addEntry(const char* title, int32_t index, KRVMenuEntryFlags flags) {
  // Three negative adds use 0, 1 and 2. If one entry is then removed, the next add gets 3, which
  // is past the 2 left and so becomes -1.
  if (index < 0) index = appendCounter++;
  // An index past the last entry appends.
  if (index > krvtk::OptionMenu::getNbEntries()) index = -1;
  int32_t kind = krvtk::MenuEntry::kNoFlags;
  if (flags == kKRVMenuEntryTitle) kind = krvtk::MenuEntry::kTitle;
  if (flags == kKRVMenuEntrySeparator) kind = krvtk::MenuEntry::kSeparator;
  krvtk::OptionMenu::addEntry(title ? title : "", index, kind);
}

void CKRVOptionMenuWrapper::setEntryTitle(const char* title, int32_t index) {
  if (krvtk::MenuEntry* entry = getEntry(index)) entry->title = title ? title : "";
}

void CKRVOptionMenuWrapper::setCurrent(int32_t index) {
  if (index < 0 || index >= krvtk::OptionMenu::getNbEntries()) return;
  krvtk::OptionMenu::setValue(float(index));
  krvtk::OptionMenu::setCurrent(index);
}

// Adding 0.5 rounds to the nearest index, so a stored 1.9999 gives 2 rather than 1.
int32_t CKRVOptionMenuWrapper::getCurrent() { return int32_t(getValue() + 0.5f); }

const char* CKRVOptionMenuWrapper::getEntryTitle(int32_t index) {
  krvtk::MenuEntry* entry = getEntry(index);
  return entry ? entry->title.c_str() : nullptr;
}

int32_t CKRVOptionMenuWrapper::getNbEntries() { return krvtk::OptionMenu::getNbEntries(); }

bool CKRVOptionMenuWrapper::removeEntry(int32_t index) {
  if (index < 0 || index >= krvtk::OptionMenu::getNbEntries()) return false;
  return krvtk::OptionMenu::removeEntry(index);
}

bool CKRVOptionMenuWrapper::removeAllEntries() { return removeAllEntry(); }

bool CKRVOptionMenuWrapper::isPopupOpen() { return krvtk::OptionMenu::isPopupOpen(); }

bool CKRVOptionMenuWrapper::popup() {
  if (!krvtk::View::isAttached()) return false;
  krvtk::OptionMenu::popup();
  return true;
}

}  // namespace Halcyra
