// The configuration menu below the bar: two tabs, and on "Global settings"
// the manual row, the hints switch and the version line over a close area.
// It draws nothing itself: it lays out five controls in the container the
// bar gives it, handles their commands as the bar passes them on, and
// follows the notifications that come back. "Plugin info" shrinks the
// container to the tab strip so that the about box shows below it.
#pragma once

#include <cstdint>

#include "KRVRect.h"

class KRVConfigMenu2waySwitch;
class KRVConfigMenuExitButton;
class KRVConfigMenuGroupSwitch;
class KRVConfigMenuKickButton;
class KRVConfigPluginInfoText;
class KRVPresetBarEditor;
class KRVViewContainer;

class PresetBarConfigMenu {
 public:
  static constexpr int kVersionBytes = 64;

  explicit PresetBarConfigMenu(KRVPresetBarEditor* bar);
  virtual ~PresetBarConfigMenu();
  PresetBarConfigMenu(const PresetBarConfigMenu&) = delete;
  PresetBarConfigMenu& operator=(const PresetBarConfigMenu&) = delete;

  // The rectangles for the area (the container's full size); the existing
  // controls move to theirs and are redrawn.
  void layout(const KRVRect& area);
  // Creates the five controls at the last layout and adds them to the container.
  void create(KRVViewContainer* target);
  // kTagOpenManual, kTagHints and kTagConfigTabs as the bar passes them on.
  void handleCommand(int32_t tag, double value);
  // kTagHints, kTagShowAbout and kTagHideAbout as they come back to the bar.
  void refresh(int32_t tag, double value);
  // The containers own the controls; the bar drops the menu's links before they go.
  void forgetControls();

  // Set when the tabs sent the about-box notification; the bar reads and clears it.
  bool isTabSwitchPending() const { return tabSwitchPending != 0; }
  void clearTabSwitchPending() { tabSwitchPending = 0; }

  // The version line of this edition, for example v.2.2.1 (sh.6.4.6) build:07041404aax.x64.
  static void composeVersionLine(char (&line)[kVersionBytes]);

  const KRVRect& getArea() const { return area; }
  const KRVRect& getTabStripArea() const { return tabStripArea; }
  KRVConfigMenuGroupSwitch* getTabs() const { return tabs; }
  KRVConfigMenuExitButton* getExitButton() const { return exitButton; }
  KRVConfigMenuKickButton* getManualButton() const { return manualButton; }
  KRVConfigMenu2waySwitch* getHintsSwitch() const { return hintsSwitch; }
  KRVConfigPluginInfoText* getVersionText() const { return versionText; }

 private:
  KRVRect area;
  KRVRect tabStripArea;
  KRVRect tabsRect;
  KRVRect exitRect;
  KRVRect manualRect;
  KRVRect hintsRect;
  KRVRect versionRect;
  KRVConfigMenuGroupSwitch* tabs = nullptr;
  KRVConfigMenuExitButton* exitButton = nullptr;
  KRVConfigMenuKickButton* manualButton = nullptr;
  KRVConfigMenu2waySwitch* hintsSwitch = nullptr;
  KRVConfigPluginInfoText* versionText = nullptr;
  KRVViewContainer* container = nullptr;
  KRVPresetBarEditor* barEditor;
  uint8_t tabSwitchPending = 0;
};
