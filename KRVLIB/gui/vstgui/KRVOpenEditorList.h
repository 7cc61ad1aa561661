// The editor wrappers that are open, in the order they were opened. Only the
// GUI thread touches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halcyra {

class KRVVSTGUIEditorWrapperV1;

class KRVOpenEditorList {
 public:
  void append(KRVVSTGUIEditorWrapperV1* editor);
  // Removes every entry equal to editor; later entries move down.
  void remove(KRVVSTGUIEditorWrapperV1* editor);
  int32_t size() const { return static_cast<int32_t>(entries.size()); }
  KRVVSTGUIEditorWrapperV1* at(int32_t index) const;
  bool contains(const KRVVSTGUIEditorWrapperV1* editor) const;

  // One idle tick of every entry, in order; null entries are skipped. An
  // editor closed during the tick loses its turn without costing the next
  // one its own; one opened during the tick gets a turn too.
  void idleAll();

 private:
  std::vector<KRVVSTGUIEditorWrapperV1*> entries;
  // The entry whose idle runs, while a tick is under way.
  ptrdiff_t current = -1;
  bool ticking = false;
};

}  // namespace Halcyra

extern Halcyra::KRVOpenEditorList gOpenEditors;
