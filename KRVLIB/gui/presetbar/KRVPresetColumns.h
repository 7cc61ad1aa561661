// The browser's numbered presets of the selected group, in as many columns
// as fit. A double click on a preset is noted, so the browser closes after
// loading it.
#pragma once

#include "KRVPresetCustomMenu.h"

class KRVPresetColumns : public KRVPresetCustomMenu {
 public:
  KRVPresetColumns(const KRVRect& rect, int32_t tag);

  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  void getCellText(int32_t cell, char* text) override;

  // Stores the kind, takes its highlight colour and rebuilds the items.
  void setBankKind(int32_t kind);

  bool wasDoubleClicked() const { return doubleClicked != 0; }
  void clearDoubleClicked() { doubleClicked = 0; }

  int32_t bankKind = 0;
  int32_t group = 0;

 protected:
  int32_t countItems() override;

 private:
  uint8_t doubleClicked = 0;
};

// The selection fill of a bank kind's lists: the user bank's green, else blue.
KRVColor krvBankHighlight(int32_t bankKind);
