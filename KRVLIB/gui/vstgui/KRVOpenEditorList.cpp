#include "KRVOpenEditorList.h"

#include <algorithm>

#include "KRVVSTGUIEditorWrapperV1.h"

Halcyra::KRVOpenEditorList gOpenEditors;

namespace Halcyra {

void KRVOpenEditorList::append(KRVVSTGUIEditorWrapperV1* editor) { entries.push_back(editor); }

void KRVOpenEditorList::remove(KRVVSTGUIEditorWrapperV1* editor) {
  for (ptrdiff_t i = ptrdiff_t(entries.size()) - 1; i >= 0; --i) {
    if (entries[size_t(i)] != editor) continue;
    entries.erase(entries.begin() + i);
    // The entries after it moved down; the running tick follows them.
    if (ticking && i <= current) --current;
  }
}

KRVVSTGUIEditorWrapperV1* KRVOpenEditorList::at(int32_t index) const {
  return index >= 0 && index < size() ? entries[size_t(index)] : nullptr;
}

bool KRVOpenEditorList::contains(const KRVVSTGUIEditorWrapperV1* editor) const {
  return std::find(entries.begin(), entries.end(), editor) != entries.end();
}

void KRVOpenEditorList::idleAll() {
  // An idle that pumps the loop again does not start a second tick inside this one.
  if (ticking) return;
  ticking = true;
  for (current = 0; current < ptrdiff_t(entries.size()); ++current) {
    if (KRVVSTGUIEditorWrapperV1* editor = entries[size_t(current)]) editor->idle();
  }
  current = -1;
  ticking = false;
}

}  // namespace Halcyra
