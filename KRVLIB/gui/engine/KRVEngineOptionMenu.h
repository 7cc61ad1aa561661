// The view of a popup menu.
#pragma once

#include "KRVEngineView.h"
#include "KRVMenuEntryFlags.h"

// Inherits the constructor that takes the shown control and leaves the general view operations
// abstract as well, so an implementation must supply both sets before it can be created.
class KRVEngineOptionMenu : public KRVEngineView {
 public:
  using KRVEngineView::KRVEngineView;

  // A negative index appends.
  virtual void addEntry(const char* title, int32_t index, KRVMenuEntryFlags flags) = 0;
  // The title comes before the index, in the same order as addEntry.
  virtual void setEntryTitle(const char* title, int32_t index) = 0;
  virtual void setCurrent(int32_t index) = 0;
  virtual int32_t getCurrent() = 0;
  virtual const char* getEntryTitle(int32_t index) = 0;
  virtual int32_t getNbEntries() = 0;
  virtual bool removeEntry(int32_t index) = 0;
  virtual bool removeAllEntries() = 0;
  virtual bool isPopupOpen() = 0;
  virtual bool popup() = 0;
  virtual void reservedD() = 0;
};
