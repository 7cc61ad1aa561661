/*
 * Builds the menu's controls, turns their commands into calls on the bar and its engine, and
 * brings the controls in line with what comes back. layout has to run before create, because
 * create hands the controls the rectangles computed last. A tab click does not resize the
 * container at once: handleCommand sends a parameter to the engine, and the resize waits until
 * refresh receives the show or hide tag. The control pointers are borrowed and can be null, so
 * they are tested before use.
 */
#include "PresetBarConfigMenu.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "KRVConfigMenu2waySwitch.h"
#include "KRVConfigMenuExitButton.h"
#include "KRVConfigMenuGroupSwitch.h"
#include "KRVConfigMenuKickButton.h"
#include "KRVConfigPluginInfoText.h"
#include "KRVEditionConfig.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVGuiCommandTag.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVPresetBarEditor.h"
#include "KRVProductVersion.h"
#include "KRVUserManual.h"
#include "KRVValueGuards.h"
#include "KRVViewContainer.h"

namespace {

constexpr double kRowHalfWidth = 200;
constexpr double kTabStripHeight = 29;

// A control's new rectangle, drawn there.
void place(KRVBaseControl* control, const KRVRect& r) {
  // Lets layout run before create, while the pointers are still null.
  if (!control) return;
  control->setViewSize(r);
  control->redraw();
}

}  // namespace

PresetBarConfigMenu::PresetBarConfigMenu(KRVPresetBarEditor* bar) : barEditor(bar) {}

PresetBarConfigMenu::~PresetBarConfigMenu() { forgetControls(); }

void PresetBarConfigMenu::forgetControls() {
  tabs = nullptr;
  exitButton = nullptr;
  manualButton = nullptr;
  hintsSwitch = nullptr;
  versionText = nullptr;
  container = nullptr;
}

// The area places the container, while the control rectangles start at 0 because they are relative
// to it. With a width of 800, mid is 400 and the three rows run from 200 to 600.
void PresetBarConfigMenu::layout(const KRVRect& a) {
  area = a;
  const double w = a.right - a.left, h = a.bottom - a.top, mid = w / 2;
  tabStripArea = {a.left, a.top, a.right, a.top + kTabStripHeight};
  tabsRect = {0, 1, w, kTabStripHeight};
  exitRect = {0, 176, w, h};
  manualRect = {mid - kRowHalfWidth, 51, mid + kRowHalfWidth, 79};
  hintsRect = {mid - kRowHalfWidth, 99, mid + kRowHalfWidth, 127};
  versionRect = {mid - kRowHalfWidth, 147, mid + kRowHalfWidth, 175};
  place(tabs, tabsRect);
  place(exitButton, exitRect);
  place(manualButton, manualRect);
  place(hintsSwitch, hintsRect);
  place(versionText, versionRect);
}

void PresetBarConfigMenu::composeVersionLine(char (&line)[kVersionBytes]) {
  char version[16];
  std::snprintf(version, sizeof version, "v.%s", kKRVProductVersion);
  // Cuts the text to seven characters; a shorter one already ends earlier and stays as it is.
  version[7] = 0;  // v.2.2.1
  char build[] = " build:MMDDHHMM";
  // The stamp overwrites just the eight placeholder characters, from offset 15 - 8 = 7, so the
  // terminator survives. It must supply at least eight bytes.
  std::memcpy(build + std::strlen(build) - 8, KRV_EDITION_BUILD_STAMP, 8);
  std::snprintf(line, sizeof line, "%s (sh.%s)%s%s.%s", version, "6.4.6", build, "aax", "x64");
}

void PresetBarConfigMenu::create(KRVViewContainer* target) {
  if (!target) return;
  tabs = new KRVConfigMenuGroupSwitch(tabsRect, kTagConfigTabs);
  tabs->setValue(0);
  target->addControl(tabs);

  exitButton = new KRVConfigMenuExitButton(exitRect, kTagConfigMenu);
  target->addControl(exitButton);

  manualButton = new KRVConfigMenuKickButton(manualRect, kTagOpenManual);
  manualButton->setCaption("Manual:");
  manualButton->setButtonText("Open");
  target->addControl(manualButton);

  hintsSwitch = new KRVConfigMenu2waySwitch(hintsRect, kTagHints);
  hintsSwitch->setCaption("Hints:");
  hintsSwitch->setLeftText("Hide");
  hintsSwitch->setRightText("Show");
  target->addControl(hintsSwitch);

  char line[kVersionBytes];
  composeVersionLine(line);
  versionText = new KRVConfigPluginInfoText(versionRect, kTagConfigMenu);
  versionText->setCaption("Plugin's version:");
  versionText->setButtonText(line);
  target->addControl(versionText);

  container = target;
}

void PresetBarConfigMenu::handleCommand(int32_t tag, double value) {
  if (tag == kTagOpenManual) {
    if (barEditor && barEditor->getPresetState()) openUserManual();
  } else if (tag == kTagHints) {
    // NaN is turned away before the conversion, since it has no integer value.
    if (!barEditor || std::isnan(value)) return;
    const int32_t on = krvTruncToInt(value + 0.5);
    // Without a preset state only this editor's tooltips follow.
    if (barEditor->getPresetState()) gHintsSetting = on;
    barEditor->setShowHints(on != 0);
  } else if (tag == kTagConfigTabs) {
    // Set before the notification goes out, so the bar knows it comes from here.
    tabSwitchPending = 1;
    if (!tabs || !container || !barEditor || !barEditor->getEngine()) return;
    // The tab is read from the control, not from value. Both tags go out with 1.0, so the tag
    // alone carries the choice.
    const int32_t tab = krvTruncToInt(tabs->getValue() + 0.5);
    if (tab == 0) barEditor->getEngine()->setParameterFromEditor(kTagHideAbout, 1.0);
    if (tab == 1) barEditor->getEngine()->setParameterFromEditor(kTagShowAbout, 1.0);
  }
}

void PresetBarConfigMenu::refresh(int32_t tag, double value) {
  if (tag == kTagHints) {
    if (hintsSwitch) {
      hintsSwitch->setValue(value);
      hintsSwitch->redraw();
    }
    if (barEditor) barEditor->setShowHints(value > 0.5);
  } else if (tag == kTagShowAbout || tag == kTagHideAbout) {
    const bool about = tag == kTagShowAbout;
    if (tabs) {
      tabs->setValue(about ? 1.0 : 0.0);
      tabs->redraw();
    }
    // The controls keep their rectangles; the container alone shrinks to the 29 pixel strip or
    // returns to the full area.
    if (container) container->setViewSize(about ? tabStripArea : area);
  }
}
