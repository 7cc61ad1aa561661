// The engine view of a popup menu (view kind 12).
#pragma once

#include "CKRVEngineViewOps.h"
#include "CKRVOptionMenu.h"
#include "KRVEngineOptionMenu.h"

namespace Halcyra {

class CKRVOptionMenuWrapper : public CKRVEngineViewOps<CKRVOptionMenu, KRVEngineOptionMenu> {
 public:
  CKRVOptionMenuWrapper(KRVBaseControl* control, KRVMasterGraphicalEngine* engine, const krvtk::Rect& size,
                        krvtk::ControlListener* listener, int32_t tag, krvtk::Bitmap* background)
      : CKRVEngineViewOps<CKRVOptionMenu, KRVEngineOptionMenu>(control, engine, size, listener, tag, background) {}

  void notifyValueChanged() override;
  void setBackgroundColor(const KRVColor&) override {}

  void addEntry(const char* title, int32_t index, KRVMenuEntryFlags flags) override;
  void setEntryTitle(const char* title, int32_t index) override;
  void setCurrent(int32_t index) override;
  int32_t getCurrent() override;
  const char* getEntryTitle(int32_t index) override;
  int32_t getNbEntries() override;
  bool removeEntry(int32_t index) override;
  bool removeAllEntries() override;
  bool isPopupOpen() override;
  bool popup() override;
  void reservedD() override {}

  int32_t getAppendCounter() const { return appendCounter; }

 private:
  // Entries added with a negative index so far; removing entries does not lower it.
  int32_t appendCounter = 0;
};

}  // namespace Halcyra
