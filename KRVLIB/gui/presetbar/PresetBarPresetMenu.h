// The preset browser that opens below the bar: bank tabs, the bank's group
// column, the selected group's preset columns, the designer photo and the
// info line. It lays the five controls out, mirrors the instance's preset
// selection, and turns the controls' notifications into changes of the
// preset state, each an undo step: a tab changes the bank, a group click the
// group, a preset click loads that preset.
#pragma once

#include <cstdint>

#include "KRVRect.h"

class KRVCategoryColumn;
class KRVDesignerLogo;
class KRVPresetBarEditor;
class KRVPresetColumns;
class KRVPresetMenuBottomTextInfo;
class KRVPresetMenuGroupSwitch;
class KRVViewContainer;

class PresetBarPresetMenu {
 public:
  explicit PresetBarPresetMenu(KRVPresetBarEditor* owner);
  // The container owns the controls; only the pointers are forgotten.
  virtual ~PresetBarPresetMenu();
  PresetBarPresetMenu(const PresetBarPresetMenu&) = delete;
  PresetBarPresetMenu& operator=(const PresetBarPresetMenu&) = delete;

  // Every rectangle for the popup area (in the container's own coordinates);
  // the existing controls move to theirs.
  void layout(const KRVRect& rect);
  // Creates the five controls in the container and refreshes them.
  void create(KRVViewContainer* container);
  // The browser's tags as the bar passes them on; bank tabs, group column,
  // preset columns and photo act, the others are ignored.
  void handleCommand(int32_t tag, double value);
  // The preset state's selection into the mirror and every control.
  void refresh();
  void forgetControls();

  int32_t bankKind = 0;
  int32_t group = 0;
  int32_t index = 0;

  KRVPresetMenuGroupSwitch* getBankTabs() const { return bankTabs; }
  KRVPresetMenuBottomTextInfo* getInfoLine() const { return infoLine; }
  KRVCategoryColumn* getGroupColumn() const { return groupColumn; }
  KRVPresetColumns* getPresetColumns() const { return presetColumns; }
  KRVDesignerLogo* getDesignerPhoto() const { return designerPhoto; }
  const KRVRect& getTabsRect() const { return tabsRect; }
  const KRVRect& getGroupColumnRect() const { return groupColumnRect; }
  const KRVRect& getPresetColumnsRect() const { return presetColumnsRect; }
  const KRVRect& getPhotoAreaRect() const { return photoAreaRect; }
  const KRVRect& getInfoRect() const { return infoRect; }

 private:
  void selectBank(int32_t kind);
  void selectGroup();
  void loadClickedPreset();
  // The bar's own close of the browser (the name field's command).
  void close();
  const KRVRect& columnRectFor(int32_t kind) const;
  const KRVRect& photoRectFor(int32_t kind) const;
  // Bank kind, group and index to the info line, its texts after each.
  void showSelectionInInfoLine();
  // The group column on the mirror's group and index.
  void showSelectionInGroupColumn();
  // The presets of the browsed group with none selected, from the first row.
  void showGroupFromItsTop();
  // The state's bank kind and group as the browser's, each an undo step.
  void moveStateToBrowsedGroup();

  KRVPresetMenuGroupSwitch* bankTabs = nullptr;
  KRVPresetMenuBottomTextInfo* infoLine = nullptr;
  KRVCategoryColumn* groupColumn = nullptr;
  KRVPresetColumns* presetColumns = nullptr;
  KRVDesignerLogo* designerPhoto = nullptr;
  KRVRect popupRect;
  KRVRect tabsRect, groupColumnRect, factoryColumnRect, userColumnRect, presetColumnsRect, photoAreaRect, infoRect;
  KRVPresetBarEditor* owner;
};
