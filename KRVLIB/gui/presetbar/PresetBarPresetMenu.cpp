/*
 * Notifications enter through handleCommand and go on to selectBank, selectGroup or
 * loadClickedPreset, which change the mirror first, then the preset state, then the controls.
 * refresh runs the other way, from the state into the mirror and the controls. layout should come
 * before create, since the controls are built with the rectangles it stored. Steps that need a
 * missing control, owner or state are skipped.
 */
#include "PresetBarPresetMenu.h"

#include "KRVCategoryColumn.h"
#include "KRVDesignerLogo.h"
#include "KRVGuiCommandTag.h"
#include "KRVNormalizedRect.h"
#include "KRVPresetBarEditor.h"
#include "KRVPresetColumns.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetMenuBottomTextInfo.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "KRVPresetState.h"
#include "KRVValueGuards.h"
#include "KRVViewContainer.h"

namespace {

constexpr double kColumnWidth = 200;
constexpr double kPhotoHeight = 140;
// An empty rectangle hides the photo while its control stays in the container.
constexpr KRVRect kHidden{0, 0, 0, 0};

// From an origin and a size; a negative size still gives an ordered rectangle.
KRVRect sized(double left, double top, double width, double height) {
  return makeNormalizedRect(left, top, left + width, top + height);
}

void place(KRVBaseControl* control, const KRVRect& r) {
  if (!control) return;
  control->setViewSize(r);
  control->redraw();
}

// One undo step that sets a field of the state's selection; none when it is unchanged.
void stepSelection(KRVPresetState* state, int32_t KRVPresetSelection::*field, int32_t value) {
  state->beginUndoStep();
  state->selection.*field = value;
  state->endUndoStep();
}

}  // namespace

PresetBarPresetMenu::PresetBarPresetMenu(KRVPresetBarEditor* bar) : owner(bar) {}

PresetBarPresetMenu::~PresetBarPresetMenu() { forgetControls(); }

// Afterwards every method here that would touch a control skips it, until create fills the
// pointers again.
void PresetBarPresetMenu::forgetControls() {
  bankTabs = nullptr;
  infoLine = nullptr;
  groupColumn = nullptr;
  presetColumns = nullptr;
  designerPhoto = nullptr;
}

const KRVRect& PresetBarPresetMenu::columnRectFor(int32_t kind) const {
  return kind == kKRVUserBank ? userColumnRect : factoryColumnRect;
}

// The user bank shows no photo, so its group column can take the photo's 140 pixels: h - 60
// instead of h - 200.
const KRVRect& PresetBarPresetMenu::photoRectFor(int32_t kind) const {
  return kind == kKRVUserBank ? kHidden : photoAreaRect;
}

void PresetBarPresetMenu::layout(const KRVRect& rect) {
  popupRect = rect;
  // Only the popup's size counts here. For 800 x 500 the factory column runs from 31 to 331, the
  // photo from 331 to 471, the user and preset columns from 31 to 471, and the info line from 473
  // to 501.
  const double w = rect.right - rect.left, h = rect.bottom - rect.top;
  tabsRect = sized(0, 1, w, 28);
  factoryColumnRect = sized(0, 31, kColumnWidth, h - 200);
  userColumnRect = sized(0, 31, kColumnWidth, h - 60);
  // One pixel past the right edge, and the info line one past the bottom.
  presetColumnsRect = sized(kColumnWidth + 1, 31, w - kColumnWidth, h - 60);
  photoAreaRect = sized(0, h - 169, kColumnWidth, kPhotoHeight);
  infoRect = sized(0, h - 27, w, 28);
  groupColumnRect = columnRectFor(bankKind);

  place(bankTabs, tabsRect);
  place(infoLine, infoRect);
  place(groupColumn, groupColumnRect);
  place(designerPhoto, photoRectFor(bankKind));
  place(presetColumns, presetColumnsRect);
}

void PresetBarPresetMenu::create(KRVViewContainer* container) {
  if (!container) return;
  bankTabs = new KRVPresetMenuGroupSwitch(tabsRect, kTagBankTabs);
  container->addControl(bankTabs);

  infoLine = new KRVPresetMenuBottomTextInfo(infoRect, kTagInfoLine);
  container->addControl(infoLine);

  // Made before the group column, whose constructor takes this pointer.
  designerPhoto = new KRVDesignerLogo(photoAreaRect, kTagDesignerPhoto);
  designerPhoto->setTooltipText("Click on the photo to get more info about preset's designer");
  container->addControl(designerPhoto);

  groupColumn = new KRVCategoryColumn(groupColumnRect, kTagGroupColumn, designerPhoto);
  container->addControl(groupColumn);

  presetColumns = new KRVPresetColumns(presetColumnsRect, kTagPresetColumns);
  container->addControl(presetColumns);

  refresh();
}

void PresetBarPresetMenu::showSelectionInInfoLine() {
  if (!infoLine) return;
  infoLine->setBankKind(bankKind);
  infoLine->group = group;
  infoLine->updateTexts();
  infoLine->updateGeometry();
  infoLine->index = index;
  infoLine->updateTexts();
  infoLine->updateGeometry();
  infoLine->redraw();
}

void PresetBarPresetMenu::showSelectionInGroupColumn() {
  if (!groupColumn) return;
  groupColumn->setBankKind(bankKind);
  groupColumn->selectedGroup = group;
  groupColumn->cursor = group;
  groupColumn->updateDesignerLogo();
  groupColumn->selectedIndex = index;
  groupColumn->updateDesignerLogo();
  groupColumn->redraw();
}

void PresetBarPresetMenu::refresh() {
  if (KRVPresetState* state = owner ? owner->getPresetState() : nullptr) {
    bankKind = state->selection.bankKind;
    group = state->selection.group;
    index = state->selection.index;
  }
  if (bankTabs) {
    // Bank kind 1 becomes 0.5, which handleCommand turns back into 1.
    bankTabs->setValue(bankKind * 0.5);
    bankTabs->redraw();
  }
  showSelectionInInfoLine();
  showSelectionInGroupColumn();
  if (presetColumns) {
    presetColumns->setBankKind(bankKind);
    presetColumns->group = group;
    presetColumns->rebuildItems();
    // Set after the rebuild, unlike in showGroupFromItsTop, so that a refresh with a preset
    // selected does not send the list back to its top.
    presetColumns->cursor = index;
    presetColumns->redraw();
  }
}

void PresetBarPresetMenu::close() {
  if (owner) owner->controlChanged(kTagPresetName, 1.0);
}

void PresetBarPresetMenu::selectBank(int32_t kind) {
  // A click on the tab already shown keeps the group, the index and the lists as they are.
  if (kind == bankKind) return;
  bankKind = kind;
  group = 0;
  index = -1;
  KRVPresetState* state = owner ? owner->getPresetState() : nullptr;
  if (state && state->selection.bankKind != kind) {
    // Only the bank kind reaches the state; the group reset above stays in the mirror until
    // moveStateToBrowsedGroup passes it on. If the state was on group 5, clicking a preset after
    // the tab moves it to group 0 first.
    stepSelection(state, &KRVPresetSelection::bankKind, kind);
    // Scanned before the column and the list are filled below, which could otherwise show an older
    // scan.
    if (kind == kKRVUserBank) scanUserPresets();
  }
  groupColumnRect = columnRectFor(kind);
  if (groupColumn) {
    groupColumn->setBankKind(kind);
    groupColumn->selectedGroup = 0;
    groupColumn->cursor = 0;
    groupColumn->selectedIndex = -1;
    groupColumn->updateDesignerLogo();
    place(groupColumn, groupColumnRect);
  }
  place(designerPhoto, photoRectFor(kind));
  if (presetColumns) {
    presetColumns->setBankKind(kind);
    showGroupFromItsTop();
  }
  showSelectionInInfoLine();
}

// The selection goes before the rebuild: a list rebuilt with no cell
// selected scrolls back to its top, one rebuilt with the old cursor kept the
// old group's scroll offset.
void PresetBarPresetMenu::showGroupFromItsTop() {
  presetColumns->group = group;
  presetColumns->cursor = -1;
  presetColumns->rebuildItems();
  presetColumns->redraw();
}

void PresetBarPresetMenu::selectGroup() {
  // The flag is cleared before any return, so one click beside the rows closes the browser once.
  const bool beside = groupColumn->wasClickedBeside();
  groupColumn->clearClickedBeside();
  if (beside) return close();
  const int32_t clicked = groupColumn->cursorValue();
  if (clicked < 0) return;
  group = clicked;
  if (KRVPresetState* state = owner ? owner->getPresetState() : nullptr)
    stepSelection(state, &KRVPresetSelection::group, group);
  // No preset of the new group is chosen yet, and the old index would point at one nobody picked.
  groupColumn->selectedIndex = -1;
  groupColumn->updateDesignerLogo();
  groupColumn->redraw();
  if (presetColumns) showGroupFromItsTop();
  // showSelectionInInfoLine would not do here: it sends the mirror's index, which this method
  // leaves unchanged.
  if (infoLine) {
    infoLine->group = group;
    infoLine->updateTexts();
    infoLine->updateGeometry();
    infoLine->index = -1;
    infoLine->updateTexts();
    infoLine->updateGeometry();
    infoLine->redraw();
  }
}

void PresetBarPresetMenu::moveStateToBrowsedGroup() {
  KRVPresetState* state = owner ? owner->getPresetState() : nullptr;
  if (!state) return;
  if (state->selection.bankKind != bankKind) {
    stepSelection(state, &KRVPresetSelection::bankKind, bankKind);
    if (bankKind == kKRVUserBank) scanUserPresets();
  }
  if (state->selection.group != group) stepSelection(state, &KRVPresetSelection::group, group);
}

void PresetBarPresetMenu::loadClickedPreset() {
  const bool beside = presetColumns->wasClickedBeside();
  const bool doubleClick = presetColumns->wasDoubleClicked();
  presetColumns->clearClickedBeside();
  presetColumns->clearDoubleClicked();
  if (beside) return close();
  const int32_t clicked = presetColumns->cursorValue();
  if (clicked < 0) return;
  index = clicked;
  // selectPreset gets only an index, so the state must already be on the browsed bank and group;
  // otherwise index 3 would be looked up in the group the state was on before.
  moveStateToBrowsedGroup();
  if (KRVPresetState* state = owner ? owner->getPresetState() : nullptr) state->selectPreset(index);
  showSelectionInGroupColumn();
  presetColumns->redraw();
  showSelectionInInfoLine();
  // Closing comes after the last use of the controls; what follows needs only the bar.
  if (doubleClick) close();
  if (owner) owner->updatePresetName();
}

void PresetBarPresetMenu::handleCommand(int32_t tag, double value) {
  if (tag == kTagBankTabs) {
    // Adding 0.5 before truncating rounds to the nearest kind: a value of 0.5 gives 1.5 and so 1.
    // NaN has no nearest kind and is dropped.
    if (!std::isnan(value)) selectBank(krvTruncToInt(2 * value + 0.5));
  } else if (tag == kTagGroupColumn) {
    if (groupColumn) selectGroup();
  } else if (tag == kTagPresetColumns) {
    if (presetColumns) loadClickedPreset();
  } else if (tag == kTagDesignerPhoto) {
    if (!designerPhoto) return;
    const bool beside = designerPhoto->wasClickedBeside();
    designerPhoto->clearClickedBeside();
    if (beside) close();
  }
}
