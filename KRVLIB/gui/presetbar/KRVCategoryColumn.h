// The browser's column of the shown bank's groups. It knows the group and
// entry of the preset the browser shows, and tells the designer photo below
// it whose photo that preset calls for.
#pragma once

#include "KRVPresetCustomMenu.h"

class KRVDesignerLogo;

class KRVCategoryColumn : public KRVPresetCustomMenu {
 public:
  KRVCategoryColumn(const KRVRect& rect, int32_t tag, KRVDesignerLogo* photo);

  void getCellText(int32_t cell, char* text) override;

  // Stores the kind, takes its highlight colour, rebuilds the items and updates the photo.
  void setBankKind(int32_t kind);
  // The designer of the shown preset to the photo (redrawn when it changes).
  void updateDesignerLogo();

  int32_t bankKind = 0;
  int32_t selectedGroup = 0;
  int32_t selectedIndex = 0;

 protected:
  int32_t countItems() override;

 private:
  KRVDesignerLogo* designerPhoto;
};
