// The bar's commands (control changes) and how it follows the values pushed
// into the editor.
#include <cstdio>
#include <cstring>
#include <string>

#include "KRVFileSystem.h"
#include "KRVGuiCommandTag.h"
#include "KRVLocalTime.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVMessageBox.h"
#include "KRVPresetBarEditor.h"
#include "KRVPresetClipboard.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetFileWriter.h"
#include "KRVPresetPaths.h"
#include "KRVPresetState.h"
#include "KRVRegistry.h"
#include "KRVViewContainer.h"
#include "KRVZoomRule.h"
#include "PresetBarConfigMenu.h"
#include "PresetBarPresetMenu.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenuHandler.h"

namespace {

constexpr const char kSaveTitle[] = "Save preset";
constexpr const char kNameTooLong[] =
    "The chosen name is too long for a preset file (at most 63 bytes before \".krv\")";

// Both parts of the path fit the library's folder and name buffers.
bool fitsPathParts(const char* path) {
  const char* last = std::strrchr(path, kKRVPathSeparator);
  if (!last) return std::strlen(path) < size_t(kKRVPresetPathBufferSize);
  // The folder part counts its separator, and the strict comparison leaves a byte for the
  // terminator. With a backslash as separator, "C:\a\x.krv" has 5 folder and 5 name characters.
  return size_t(last - path) + 1 < size_t(kKRVPresetPathBufferSize) &&
         std::strlen(last + 1) < size_t(kKRVPresetPathBufferSize);
}

const char* fileNameOf(const char* path) {
  const char* last = std::strrchr(path, kKRVPathSeparator);
  return last ? last + 1 : path;
}

// The browser lists a file only when its name without ".krv" fits an entry.
bool fitsEntryName(const char* path) {
  return std::strlen(fileNameOf(path)) - std::strlen(".krv") < size_t(kKRVEntryFileNameSize);
}

// The dialog asked about the path as typed; the extension may have made it
// name another file that exists.
bool mayReplace(const char* chosen, const char* path) {
  if (std::strcmp(chosen, path) == 0 || !krvPathExists(path)) return true;
  const std::string question = std::string("\"") + fileNameOf(path) + "\" already exists. Do you want to replace it?";
  return krvAskYesNo(question.c_str(), kSaveTitle);
}

// Makes the chosen path end in one ".krv"; false, after telling the user why,
// when nothing is to be written there.
bool takeSavePath(char* path, size_t capacity) {
  std::string chosen = path;
  if (!setPresetFileExtension(path, int32_t(capacity)) || !fitsPathParts(path)) {
    krvMessageBox(kKRVPresetPathTooLong, kSaveTitle);
    return false;
  }
  if (!fitsEntryName(path)) {
    krvMessageBox(kNameTooLong, kSaveTitle);
    return false;
  }
  return mayReplace(chosen.c_str(), path);
}

void reportSaveFailure(int error, const char* path) {
  if (!error) return;
  const std::string text =
      std::string("Could not save the preset file \"") + fileNameOf(path) + "\": " + std::strerror(error);
  krvMessageBox(text.c_str(), path);
}

bool isBarTag(int32_t tag) { return tag >= kKRVFirstBarTag && tag <= kKRVLastBarTag; }

// controlChanged() asks this before its own switch, so a tag accepted here goes to the browser and
// never reaches the switch.
bool isBrowserTag(int32_t tag) {
  if (tag == kTagBankTabs || tag == kTagGroupColumn || tag == kTagPresetColumns || tag == kTagInfoLine ||
      tag == kTagDesignerPhoto)
    return true;
  for (int32_t spare : kKRVBrowserSpareTags)
    if (tag == spare) return true;
  return false;
}

}  // namespace

void KRVPresetBarEditor::controlChanged(int32_t tag, double value) {
  if (!isBarTag(tag)) return;
  // The zoom menu's catchers cover only the panel: any other control of the
  // bar, the one that opens the browser too, closes it.
  if (tag != kTagZoom && zoomMenuHandler) zoomMenuHandler->dismiss();
  if (isBrowserTag(tag)) {
    if (browser) browser->handleCommand(tag, value);
    return;
  }
  switch (tag) {
    case kTagPresetName:
      if (configOpen) toggleConfigMenu();
      togglePresetMenu();
      break;
    case kTagPresetNudge:
      nudgePreset(value);
      break;
    case kTagSave:
      savePreset();
      break;
    case kTagCopy:
      copyPreset();
      break;
    case kTagPaste:
      pastePreset();
      break;
    case kTagOpenManual:
    case kTagHints:
    case kTagConfigTabs:
      if (configMenu) configMenu->handleCommand(tag, value);
      break;
    case kTagZoom:
      applyZoom();
      break;
    case kTagConfigMenu:
      if (browserOpen) togglePresetMenu();
      toggleConfigMenu();
      break;
    case kTagUndoRedo:
      undoRedo(value);
      break;
    case kTagABSwitch:
      switchSetup(value);
      break;
    case kTagABCopy:
      copySetup();
      break;
    case kTagClosePopups:
      closePopups();
      break;
    default:
      break;
  }
}

void KRVPresetBarEditor::parameterChanged(int32_t index, double value) {
  // aboutShown() and aboutHidden() set the guard, so values pushed in while they refresh and
  // toggle the menu are dropped instead of starting another round.
  if (notificationGuard) return;
  switch (index) {
    case kTagPresetSnapshot:
      takeSnapshot();
      return;
    case kTagHints:
      if (configMenu) configMenu->refresh(index, value);
      return;
    case kTagZoomSetting:
      syncZoom();
      return;
    case kTagRefreshAll:
      refreshAll();
      return;
    case kTagShowAbout:
      aboutShown(index, value);
      return;
    case kTagHideAbout:
      aboutHidden(index, value);
      return;
    default:
      // The modified mark follows every change of a stored parameter.
      if (index >= 0 && index < kKRVStoredParameterCount) updatePresetName();
      return;
  }
}

void KRVPresetBarEditor::refreshAfterSelection() {
  updatePresetName();
  if (browser) browser->refresh();
}

void KRVPresetBarEditor::refreshAll() {
  updatePresetName();
  if (browser) browser->refresh();
  updateABButtons();
  syncZoom();
}

// Expects a preset state, which nudgePreset() checks. Index 5 steps to 4, while 0 stays at 0 and
// is loaded again, and the -1 left by a paste also becomes 0. The selection, the records and the
// applied values change between the start and end of one undo step.
void KRVPresetBarEditor::previousPreset() {
  KRVPresetState* s = presetState;
  s->beginUndoStep();
  const int32_t index = s->selection.index > 0 ? s->selection.index - 1 : 0;
  s->selection.index = index;
  // The entry goes into the working record; copying that to the loaded record and clearing the
  // mark makes the preset count as unmodified.
  loadPresetEntry(s->selection.bankKind, s->selection.group, index, s->activeWorking);
  *s->activeLoaded = *s->activeWorking;
  *s->activeModified = 0;
  s->applyRecord(s->activeWorking);
  s->endUndoStep();
}

void KRVPresetBarEditor::nudgePreset(double value) {
  if (presetState) {
    if (float(value) > 0.5f) {
      presetState->nextPreset();
    } else {
      previousPreset();
    }
  }
  refreshAfterSelection();
}

void KRVPresetBarEditor::savePreset() {
  KRVPresetState* s = presetState;
  if (!s || !gPresetNameBuffer) return;
  const KRVPresetRecord* active = s->activeWorking;
  std::snprintf(gPresetNameBuffer, kKRVPresetPathBufferSize, "%.*s", kKRVPresetNameSize - 1,
                active ? active->name : "current");
  setPresetFileExtension(gPresetNameBuffer, kKRVPresetPathBufferSize);
  // The dialog starts where the browser looks, in a fresh home too.
  createUserPresetRoot();
  char path[kPathBytes] = {};
  if (!savePresetFileDialog(kSaveTitle, gUserPresetRoot, gPresetNameBuffer, "KRV Preset", "krv", path)) return;
  if (!takeSavePath(path, kPathBytes)) return;
  splitPresetPath(path);
  uint8_t* blob = nullptr;
  const int32_t size = s->buildPresetBlob(&blob, s->activeWorking);
  const int error = krvWritePresetFile(path, blob, uint32_t(size));
  delete[] blob;
  reportSaveFailure(error, path);
  scanUserPresets();
  if (browser) browser->refresh();
}

void KRVPresetBarEditor::copyPreset() {
  KRVPresetState* s = presetState;
  if (!s) return;
  s->clipboardRecord = *s->activeWorking;
  const std::tm now = krvLocalTime();
  char clock[24] = {};
  std::strftime(clock, sizeof clock, "%H:%M:%S", &now);
  clock[8] = '\0';
  char name[40];
  std::snprintf(name, sizeof name, "clipboard %s", clock);
  setPresetRecordName(&s->clipboardRecord, name);
  uint8_t* blob = nullptr;
  const int32_t size = s->buildPresetBlob(&blob, &s->clipboardRecord);
  const int error = krvWritePresetClipboard(blob, uint32_t(size));
  delete[] blob;
  // The next Paste brings back what an earlier Copy stored, so a failure is told.
  if (error) {
    const std::string text = std::string("Could not copy the preset to the clipboard: ") + std::strerror(error);
    krvMessageBox(text.c_str(), KRVRegistry::currentUser().root().c_str());
  }
}

void KRVPresetBarEditor::pastePreset() {
  KRVPresetState* s = presetState;
  // What the clipboard does not hold as a whole preset leaves the active setup as it was.
  if (s && krvReadPresetClipboard(&s->clipboardRecord)) {
    *s->activeWorking = s->clipboardRecord;
    *s->activeLoaded = *s->activeWorking;
    *s->activeModified = 0;
    s->applyRecord(s->activeWorking);
    // No bank entry is selected after a paste, so the next step back lands on entry 0.
    s->selection.index = -1;
  }
  updatePresetName();
}

// Values below 0.5 choose setup A, the others B. The three active pointers must move together,
// because loading, pasting and the modified mark work through them and would otherwise mix the two
// setups.
void KRVPresetBarEditor::switchSetup(double value) {
  if (KRVPresetState* s = presetState) {
    KRVPresetSetup& setup = value < 0.5 ? s->setupA : s->setupB;
    s->activeWorking = &setup.working;
    s->activeLoaded = &setup.loaded;
    s->activeModified = &setup.modified;
    s->applyRecord(s->activeWorking);
  }
  updateABButtons();
  refreshAfterSelection();
}

void KRVPresetBarEditor::copySetup() {
  // The flag tells whether A is the active setup, found by comparing the active pointer with A's
  // working record.
  if (presetState) presetState->copySetup(presetState->activeWorking == &presetState->setupA.working);
}

void KRVPresetBarEditor::undoRedo(double value) {
  if (!presetState) return;
  if (float(value) > 0.5f) {
    presetState->redo();
  } else {
    presetState->undo();
  }
  // The state takes the working record and its flag after the values went
  // out, so an echo that came with them showed the old mark. The browser
  // shows the selection at its next refresh.
  updatePresetName();
}

// A pending choice in the zoom button wins over the corner, and the corner counts only while it is
// shown. With neither, nothing changes.
void KRVPresetBarEditor::applyZoom() {
  if (!zoomButton) return;
  PresetBarScaleMenuButton* source = nullptr;
  if (zoomButton->isZoomPending()) {
    source = zoomButton;
  } else if (zoomCorner && cornerShown) {
    source = zoomCorner;
  }
  if (!source) return;
  double zoom = source->getZoom();
  clampZoom(&zoom);
  source->setZoom(zoom);
  setZoom(zoom);
  // setZoom() has to run first, because it writes requestedZoom.
  if (presetState) presetState->setZoom(requestedZoom);
  updateZoomLabels();
}

void KRVPresetBarEditor::closePopups() {
  // Going through controlChanged() closes an open configuration menu as well, so configOpen is
  // read only afterwards.
  if (browserOpen) controlChanged(kTagPresetName, 1.0);
  if (configOpen) {
    if (browserOpen) togglePresetMenu();
    toggleConfigMenu();
  }
}

void KRVPresetBarEditor::aboutShown(int32_t index, double value) {
  notificationGuard = 1;
  if (configOpen) {
    // The open menu is taken off first, so that the toggle below adds its container again after
    // the about box. A closed menu is opened too.
    engine->removeViewContainer(configContainer);
    configOpen = 0;
  }
  if (configMenu) {
    configMenu->refresh(index, value);
    configMenu->clearTabSwitchPending();
  }
  // Opened again, it lies above the about box.
  if (!configOpen) toggleConfigMenu();
  notificationGuard = 0;
}

void KRVPresetBarEditor::aboutHidden(int32_t index, double value) {
  notificationGuard = 1;
  bool ownSwitch = false;
  if (configMenu) {
    configMenu->refresh(index, value);
    // A pending tab switch is taken as the menu's own doing, so the menu stays open. The mark is
    // read before it is cleared and serves for one notification.
    ownSwitch = configMenu->isTabSwitchPending();
    configMenu->clearTabSwitchPending();
  }
  if (configOpen && !ownSwitch) toggleConfigMenu();
  notificationGuard = 0;
}

// Makes the working values the new reference, so the setup counts as unmodified from here on.
void KRVPresetBarEditor::takeSnapshot() {
  KRVPresetState* s = presetState;
  if (s && s->activeLoaded && s->activeModified) {
    *s->activeLoaded = *s->activeWorking;
    *s->activeModified = 0;
  }
  updatePresetName();
}
