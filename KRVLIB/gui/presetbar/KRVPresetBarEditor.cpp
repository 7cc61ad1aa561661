/*
 * Builds the bar's controls and popups for one opening of the editor, keeps them laid out, and
 * opens, closes and refreshes them. createBar computes one shared layout from the panel size and
 * fills the containers from it; resizeBar recomputes that layout and moves what depends on the
 * size. Controls are held as plain pointers that forgetClosedViews clears, while the two popup
 * objects are deleted here. The toggles attach and detach the popup containers and keep matching
 * flags, which idle reads to redraw the open browser and to run the zoom corner. Name, A/B side
 * and zoom are taken from the preset state when one is set.
 */
#include "KRVPresetBarEditor.h"

#include <cmath>
#include <cstring>

#include "ABCompPresetBarControl.h"
#include "ABCopyPresetBarControl.h"
#include "KRVBaseEditor.h"
#include "KRVCategoryColumn.h"
#include "KRVConfigMenu2waySwitch.h"
#include "KRVCustomizableOptionMenu.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVGuiCommandTag.h"
#include "KRVGuiDefaults.h"
#include "KRVKickButton.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVNormalizedRect.h"
#include "KRVPresetColumns.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "KRVPresetState.h"
#include "KRVRectHit.h"
#include "KRVViewContainer.h"
#include "PresetBarConfigMenu.h"
#include "PresetBarConfigMenuButton.h"
#include "PresetBarLabelButton.h"
#include "PresetBarNameControl.h"
#include "PresetBarNudgeControl.h"
#include "PresetBarPresetMenu.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenuHandler.h"
#include "PresetBarUndoRedoControl.h"

namespace {

// Every value derives from these: two 28-pixel rows one pixel above the band
// overlapping by 2, 60-pixel buttons 2 pixels apart.
constexpr double kRowTop = -1;
constexpr double kRowHeight = 28;
// -1 + 28 - 2 = 25, so row 2 spans 25 to 53 while row 1 spans -1 to 27.
constexpr double kRow2Top = kRowTop + kRowHeight - 2;
constexpr double kButton = 60;
constexpr double kGap = 2;
constexpr double kNameWidth = 238;
constexpr double kNameHeight = 20;
constexpr double kConfigWidth = 30;
constexpr double kCorner = 20;

constexpr KRVColor kBarBackground{30, 30, 30, 255};
constexpr KRVColor kBrowserBackground{30, 30, 30, 200};
constexpr KRVColor kConfigBackground{25, 25, 25, 230};
constexpr KRVColor kCornerBackground{25, 25, 25, 1};

// Slots start every 62 pixels from the left edge: row 1, slot 3 gives left 186, top 25, right 246,
// bottom 53. Any row other than 0 means the second one.
KRVRect rowButton(double row, int32_t slot) {
  const double left = slot * (kButton + kGap);
  const double top = row == 0 ? kRowTop : kRow2Top;
  return {left, top, left + kButton, top + kRowHeight};
}

// Hands the control to the container and returns it with its own type, so the caller can create,
// register and store it in one expression. A null tooltip leaves the control without one.
template <class Control>
Control* added(KRVViewContainer* container, Control* control, const char* tooltip) {
  if (tooltip) control->setTooltipText(tooltip);
  container->addControl(control);
  return control;
}

// Null is accepted because a control is missing when its container could not be created.
void place(KRVBaseControl* control, const KRVRect& r) {
  if (control) control->setViewSize(r);
}

void show(KRVBaseControl* control, double value) {
  if (!control) return;
  control->setValue(value);
  control->redraw();
}

}  // namespace

KRVPresetBarEditor::KRVPresetBarEditor(KRVMasterGraphicalEngine* owner) : engine(owner) {}

KRVPresetBarEditor::~KRVPresetBarEditor() { deletePopups(); }

// Each popup lets go of its controls before it is deleted, since those belong to the containers.
// Clearing the pointers makes a second call harmless, as when the destructor runs after
// forgetClosedViews.
void KRVPresetBarEditor::deletePopups() {
  if (browser) browser->forgetControls();
  delete browser;
  browser = nullptr;
  if (configMenu) configMenu->forgetControls();
  delete configMenu;
  configMenu = nullptr;
}

void KRVPresetBarEditor::notify(int32_t tag) {
  if (engine) engine->setParameterFromEditor(tag, 1.0);
}

// Writes only the layout and touches no control, so it must run before controls are created or
// placed from it.
void KRVPresetBarEditor::computeLayout(int32_t w, int32_t h) {
  KRVPresetBarLayout& l = layout;
  l.zoomButton = rowButton(0, 0);
  l.nudgeArrows = rowButton(0, 1);
  // Centred in row 1, right of the arrows.
  const double nameLeft = 2 * (kButton + kGap) + 4;
  const double nameTop = kRowTop + (kRowHeight - kNameHeight) / 2;
  // With the present constants this is 128 to 366 across and 3 to 23 down, whatever the panel
  // width.
  l.nameField = {nameLeft, nameTop, nameLeft + kNameWidth, nameTop + kNameHeight};
  // Reaches one pixel past the right edge: a panel 800 wide gives 771 to 801.
  l.configButton = {w - kConfigWidth + 1, kRowTop, double(w) + 1, kRowTop + kRowHeight};
  l.save = rowButton(1, 0);
  l.copy = rowButton(1, 1);
  l.paste = rowButton(1, 2);
  l.abSwitch = rowButton(1, 3);
  l.abCopy = rowButton(1, 4);
  l.undoRedo = rowButton(1, 5);
  // The close zones fill the stretches of both rows that no button covers. For a width of 800 they
  // run from 367 to 770 in row 1 and from 371 to 801 in row 2. Below a width of 397 the edges
  // passed for the first zone cross.
  l.closeZone1 = makeNormalizedRect(l.nameField.right + 1, kRowTop, l.configButton.left - 1, kRowTop + kRowHeight);
  l.closeZone2 = makeNormalizedRect(l.undoRedo.right + 1, kRow2Top, double(w) + 1, kRow2Top + kRowHeight);
  const KRVRect popup = makeNormalizedRect(0, KRVEditorBandHeight, w, double(h) + KRVEditorBandHeight);
  l.browserArea = l.configArea = l.cornerArea = popup;
  l.zoomCorner = {w - kCorner, h - kCorner, double(w), double(h)};
}

// Needs barContainer and a computed layout; createBar checks the first and does the second just
// before.
void KRVPresetBarEditor::createBandControls() {
  KRVViewContainer* bar = barContainer;
  const KRVPresetBarLayout& l = layout;
  zoomButton = added(bar, new PresetBarScaleMenuButton(l.zoomButton),
                     "Scroll this percentage up or down to change the GUIs zoom factor. Double click to reset its "
                     "state to the default size (100%)");
  // A 1-pixel strip right of the zoom button; the menu opens below the button, left edges aligned.
  zoomMenuHandler = new PresetBarScaleOptionMenuHandler(
      {l.zoomButton.right + 1, l.zoomButton.top, l.zoomButton.right + 2, l.zoomButton.bottom});
  zoomMenuHandler->setPlacement(kKRVPopupBelow);
  zoomMenuHandler->setPopupOffset({-kButton, 26});
  // The percentage rows use the percentage itself as their id; 11, 12 and 0 mark the two steps and
  // Close.
  const std::pair<const char*, int32_t> rows[] = {
      {"70%", 70},   {"85%", 85},   {"100%", 100},       {"125%", 125},       {"150%", 150}, {"175%", 175},
      {"200%", 200}, {"250%", 250}, {"Increase 5%", 11}, {"Decrease 5%", 12}, {"Close", 0}};
  for (const auto& [text, id] : rows) zoomMenuHandler->getMenu()->addItem(text, id);
  bar->addControl(zoomMenuHandler);

  saveButton =
      added(bar, new PresetBarLabelButton(l.save, kTagSave), "Click to save current setup as a *.krv preset file");
  saveButton->setLabel("Save");
  saveButton->setFont(gFontArial14);
  nameField = added(bar, new PresetBarNameControl(l.nameField, kTagPresetName),
                    "Click to see the pop-up menu of all the presets in the currently loaded bank / Right-Click to "
                    "edit the current preset name");
  nudgeArrows = added(bar, new PresetBarNudgeControl(l.nudgeArrows, kTagPresetNudge),
                      "Click the left/right arrow to switch the prev/next preset from the list");
  undoRedoArrows = added(bar, new PresetBarUndoRedoControl(l.undoRedo, kTagUndoRedo),
                         "Click the left/right arrow to undo/redo action");
  copyButton = added(bar, new PresetBarLabelButton(l.copy, kTagCopy), "Click to copy the current preset to clipboard");
  copyButton->setLabel("Copy");
  copyButton->setFont(gFontArial14);
  pasteButton = added(bar, new PresetBarLabelButton(l.paste, kTagPaste), "Click to paste the preset from clipboard");
  pasteButton->setLabel("Paste");
  pasteButton->setFont(gFontArial14);
  abSwitch = added(bar, new ABCompPresetBarControl(l.abSwitch, kTagABSwitch), "Click to switch between A and B setups");
  abCopy =
      added(bar, new ABCopyPresetBarControl(l.abCopy, kTagABCopy), "Click to copy settings between A and B setups");
  // Starting direction, which stays until updateABButtons finds a preset state to read the active
  // side from.
  abCopy->setCopyFromA(true);
  configButton =
      added(bar, new PresetBarConfigMenuButton(l.configButton, kTagConfigMenu), "Click to open configuration menu");
  // Both popups start closed; a command tag's own start value (0.5) would show them open.
  nameField->setValue(0.0);
  configButton->setValue(0.0);
  closeZone1 = added(bar, new KRVKickButton(l.closeZone1, kTagClosePopups), nullptr);
  closeZone2 = added(bar, new KRVKickButton(l.closeZone2, kTagClosePopups), nullptr);

  // The button and its menu handler refer to each other, so they can be linked only once both
  // exist.
  zoomMenuHandler->setZoomButton(zoomButton);
  zoomButton->setOptionMenuHandler(zoomMenuHandler);
}

// The containers are made but not attached: the toggles and idleZoomCorner do that later, which is
// why the flags start at 0. A container that could not be made leaves its popup pointer null, and
// the other methods test for that.
void KRVPresetBarEditor::createPopups() {
  const KRVPresetBarLayout& l = layout;
  browserContainer = createOverlayContainer(l.browserArea);
  browserOpen = 0;
  if (browserContainer) {
    browserContainer->setBackgroundColor(kBrowserBackground);
    browserContainer->setMouseEnabled(true);
    browser = new PresetBarPresetMenu(this);
    browser->layout(l.browserArea);
    browser->create(browserContainer);
  }
  configContainer = createOverlayContainer(l.configArea);
  configOpen = 0;
  if (configContainer) {
    configContainer->setBackgroundColor(kConfigBackground);
    configContainer->setMouseEnabled(true);
    configMenu = new PresetBarConfigMenu(this);
    configMenu->layout(l.configArea);
    configMenu->create(configContainer);
  }
  // This overlay covers the whole panel although its control fills only the bottom right 20 x 20
  // pixels, so it is attached only while the corner is in use.
  cornerContainer = createOverlayContainer(l.cornerArea);
  cornerShown = 0;
  if (cornerContainer) {
    cornerContainer->setBackgroundColor(kCornerBackground);
    cornerContainer->setMouseEnabled(true);
    zoomCorner =
        added(cornerContainer, new PresetBarScaleCornerControl(l.zoomCorner), "Drag to change the GUIs zoom factor");
  }
}

void KRVPresetBarEditor::createBar(int32_t w, int32_t h) {
  if (!engine) return;
  // A bar that was never closed is dropped first, so its popups' objects do not leak.
  if (created) forgetClosedViews();
  barContainer = createOverlayContainer({0, 0, double(w), double(KRVEditorBandHeight)});
  if (barContainer) {
    barContainer->setBackgroundColor(kBarBackground);
    engine->addViewContainer(barContainer);
  }
  computeLayout(w, h);
  if (barContainer) createBandControls();
  createPopups();
  // resizeBar does nothing until this is set.
  created = 1;
  updatePresetName();
  if (browser) browser->refresh();
  updateABButtons();
  syncZoom();
}

// The bar is detached while its rectangles change and attached again at the end. The popup
// containers are resized whether or not they are open, so a later toggle needs no layout.
void KRVPresetBarEditor::resizeBar(int32_t w, int32_t h) {
  if (!created || !engine || !barContainer) return;
  engine->removeViewContainer(barContainer);
  barContainer->setViewSize({0, 0, double(w), double(KRVEditorBandHeight)});
  computeLayout(w, h);
  const KRVPresetBarLayout& l = layout;
  if (browserContainer) browserContainer->setViewSize(l.browserArea);
  if (browser) browser->layout(l.browserArea);
  if (configContainer) configContainer->setViewSize(l.configArea);
  if (configMenu) configMenu->layout(l.configArea);
  if (cornerContainer) cornerContainer->setViewSize(l.cornerArea);
  // These four are the only controls of the bar and corner whose rectangles depend on w or h; the
  // others are measured from the left edge.
  place(zoomCorner, l.zoomCorner);
  place(configButton, l.configButton);
  place(closeZone1, l.closeZone1);
  place(closeZone2, l.closeZone2);
  engine->addViewContainer(barContainer);
}

// The preset state goes too, so it has to be set again before name, A/B side and zoom can follow
// it. requestedZoom and exactZoom are kept for the next opening.
void KRVPresetBarEditor::forgetClosedViews() {
  presetState = nullptr;
  barContainer = browserContainer = configContainer = cornerContainer = nullptr;
  zoomButton = nullptr;
  zoomCorner = nullptr;
  zoomMenuHandler = nullptr;
  copyButton = pasteButton = saveButton = nullptr;
  undoRedoArrows = nullptr;
  abSwitch = nullptr;
  abCopy = nullptr;
  nameField = nullptr;
  nudgeArrows = nullptr;
  configButton = nullptr;
  closeZone1 = closeZone2 = nullptr;
  deletePopups();
  browserOpen = configOpen = cornerShown = 0;
  cornerDragRunning = 0;
  created = 0;
}

void KRVPresetBarEditor::togglePresetMenu() {
  if (!barContainer || !browserContainer) return;
  // The panel grows first, so the browser shows over the grown panel.
  if (!browserOpen) notify(kTagBrowserOpened);
  if (browserOpen) {
    // The engine needs no test here: barContainer is set only in createBar, which returns early
    // without an engine.
    engine->removeViewContainer(browserContainer);
    browserOpen = 0;
    engine->batchResize(false);
  } else {
    engine->addViewContainer(browserContainer);
    browserOpen = 1;
    engine->batchResize(true);
    if (browser) browser->refresh();
  }
  show(nameField, browserOpen ? 1.0 : 0.0);
  // The flag has already flipped, so this is sent only by a call that closed the browser, after
  // its container is gone.
  if (!browserOpen) notify(kTagBrowserClosed);
}

void KRVPresetBarEditor::toggleConfigMenu() {
  if (!barContainer || !configContainer) return;
  if (!configOpen) notify(kTagConfigOpening);
  if (configOpen) {
    engine->removeViewContainer(configContainer);
    configOpen = 0;
    engine->batchResize(false);
  } else {
    engine->addViewContainer(configContainer);
    configOpen = 1;
    engine->batchResize(true);
    // The setting may have changed since the menu was last open, so the switch takes it afresh at
    // each opening.
    if (configMenu && presetState) show(configMenu->getHintsSwitch(), gHintsSetting ? 1.0 : 0.0);
  }
  show(configButton, configOpen ? 1.0 : 0.0);
  if (!configOpen) {
    notify(kTagHideAbout);
    notify(kTagConfigClosed);
  }
}

// The field shows "Current" without a preset state, "current" when the state has no active preset,
// and otherwise the preset's name; a modified "Bass" becomes "Bass *".
void KRVPresetBarEditor::updatePresetName() {
  if (!nameField) return;
  char name[PresetBarNameControl::kNameBytes] = "Current";
  bool modified = false;
  if (presetState) {
    const KRVPresetRecord* active = presetState->activeWorking;
    // Zeroing the whole buffer supplies the terminator that the copy below leaves out. With the "
    // *" suffix, kNameBytes must be at least kKRVPresetNameSize + 2.
    std::memset(name, 0, sizeof name);
    std::memcpy(name, active ? active->name : "current", active ? kKRVPresetNameSize - 1 : 7);
    modified = presetState->isActiveModified();
    if (modified) std::strcat(name, " *");
  }
  nameField->setNameText(name);
  nameField->setModified(modified);
  nameField->redraw();
}

void KRVPresetBarEditor::updateABButtons() {
  if (!presetState) return;
  // The side is told by address, not by content, so two setups with equal settings are still kept
  // apart. Anything but setup A's working record counts as B.
  const bool onA = presetState->activeWorking == &presetState->setupA.working;
  show(abSwitch, onA ? 0.0 : 1.0);
  if (abCopy) {
    abCopy->setCopyFromA(onA);
    abCopy->redraw();
  }
}

void KRVPresetBarEditor::syncZoom() {
  if (!presetState) return;
  const double z = presetState->getZoom();
  if (z == requestedZoom) return;
  // Stored before setZoom, so a nested syncZoom with the same value returns at once. exactZoom is
  // left to setZoom.
  requestedZoom = z;
  setZoom(z);
  updateZoomLabels();
}

void KRVPresetBarEditor::updateZoomLabels() {
  if (!presetState) return;
  // The corner is also a scale menu button, and the cast gives both list entries one type. Both
  // show the zoom asked for, which can differ from the factor applied.
  for (PresetBarScaleMenuButton* control : {zoomButton, static_cast<PresetBarScaleMenuButton*>(zoomCorner)}) {
    if (!control) continue;
    control->setZoomLabel(requestedZoom);
    control->redraw();
  }
}

void KRVPresetBarEditor::idle() {
  if (!engine) return;
  // Sampled first, because idleZoomCorner works from these stored values at the end of the same
  // tick.
  engine->getMousePosition(&idleMouse);
  engine->getButtonState(&idleButtons);
  PresetBarBasicControl* const fading[] = {nameField,  abSwitch,     abCopy,      copyButton,    pasteButton,
                                           saveButton, configButton, nudgeArrows, undoRedoArrows};
  for (PresetBarBasicControl* control : fading)
    if (control) control->fadeHover();
  if (browserOpen && browser) {
    for (KRVBaseControl* control :
         {static_cast<KRVBaseControl*>(browser->getBankTabs()), static_cast<KRVBaseControl*>(browser->getGroupColumn()),
          static_cast<KRVBaseControl*>(browser->getPresetColumns())})
      if (control) control->redraw();
  }
  idleZoomCorner();
}

void KRVPresetBarEditor::idleZoomCorner() {
  if (!cornerContainer) return;
  const bool leftDown = (idleButtons & kKRVButtonLeft) != 0;
  // A running drag is handled before the hover test, so the pointer may leave the corner without
  // ending it. Releasing the button ends the drag, and the next tick decides whether the overlay
  // stays.
  if (cornerDragRunning) {
    if (!leftDown) {
      cornerDragRunning = 0;
      return;
    }
    if (!zoomCorner) return;
    zoomCorner->setZoom(PresetBarScaleCornerControl::dragZoom(exactZoom, idleMouse, dragStart, dragStartZoom));
    zoomCorner->valueChanged();  // arrives as kTagZoom
    // Tested again because valueChanged runs command handling, and forgetClosedViews clears this
    // pointer.
    if (zoomCorner) zoomCorner->redraw();
    return;
  }
  // An open popup keeps the corner away; if one opens while the corner is shown, the next tick
  // without a drag detaches it.
  if (krvContains(layout.zoomCorner, idleMouse) && !browserOpen && !configOpen) {
    if (!cornerShown) {
      engine->addViewContainer(cornerContainer);
      cornerShown = 1;
    }
    // A button held since a press elsewhere (a knob drag passing by) is not the corner's.
    if (leftDown && zoomCorner && zoomCorner->takePress()) {
      dragStartZoom = exactZoom;
      // The mouse position is scaled by the applied zoom and moved down by the band height: at
      // zoom 1.5 the point (790, 590) becomes 1185 across and 885 plus the band height down.
      dragStart = {exactZoom * idleMouse.x, exactZoom * idleMouse.y + KRVEditorBandHeight};
      cornerDragRunning = 1;
    }
  } else if (cornerShown) {
    engine->removeViewContainer(cornerContainer);
    cornerShown = 0;
    if (zoomCorner) zoomCorner->forgetPress();
  }
}
