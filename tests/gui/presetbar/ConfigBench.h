// The configuration menu as the bar holds it: below the band in an overlay
// container over the panel, with a bar editor that records what the menu
// asks of it, an instance's preset state (or none), and the road of the
// bar's dispatch: control changes of the menu's tags go to handleCommand,
// the notifications that come back go to refresh.
#pragma once

#include <vector>

#include "FullBar.h"
#include "KRVConfigMenu2waySwitch.h"
#include "KRVConfigMenuGroupSwitch.h"
#include "KRVConfigMenuKickButton.h"
#include "KRVConfigPluginInfoText.h"
#include "KRVPresetBarEditor.h"
#include "KRVPresetState.h"
#include "PresetBarConfigMenu.h"
#include "RecordingMasterController.h"

class RecordingBarEditor : public KRVPresetBarEditor {
 public:
  using KRVPresetBarEditor::KRVPresetBarEditor;
  void setShowHints(bool on) override { hints.push_back(on); }
  bool openPresetFileDialog(const char*, const char*, const char*, const char*, char*) override { return false; }
  bool savePresetFileDialog(const char*, const char*, const char*, const char*, const char*, char*) override {
    return false;
  }
  void setZoom(double) override {}
  KRVViewContainer* createOverlayContainer(const KRVRect&) override { return nullptr; }
  std::vector<bool> hints;
};

struct ConfigBench : FullBar {
  static constexpr KRVRect kArea{0, 52, 630, 327};

  explicit ConfigBench(bool withPresetState = true) : barEditor(&editor), menu(&barEditor) {
    if (withPresetState) {
      state = new KRVPresetState(&owner);
      owner.presetState = state;
      barEditor.setPresetState(state);
    }
    container = editor.overlay(kArea);
    container->setBackgroundColor({25, 25, 25, 230});
    container->setMouseEnabled(true);
    menu.layout(kArea);
    menu.create(container);
    editor.addViewContainer(container);
    config->setValue(1);  // the configuration button shows the menu open
  }
  ~ConfigBench() {
    barEditor.setPresetState(nullptr);
    delete state;
  }

  // A click in the menu's container coordinates, then the bar's dispatch.
  void clickMenu(double x, double y, uint32_t buttons = krvtk::Buttons::kLeft) {
    editor.click(x, y + kArea.top, buttons);
    dispatch();
  }
  void dispatch() {
    for (; heard < editor.changes.size(); ++heard) {
      const auto change = editor.changes[heard];
      if (change.index == kTagOpenManual || change.index == kTagHints || change.index == kTagConfigTabs)
        menu.handleCommand(change.index, change.value);
    }
    for (; echoed < editor.sent.size(); ++echoed) menu.refresh(editor.sent[echoed].index, editor.sent[echoed].value);
  }

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
  RecordingBarEditor barEditor;
  PresetBarConfigMenu menu;
  Halcyra::CKRVViewContainerWrapper* container;
  size_t heard = 0, echoed = 0;
};
