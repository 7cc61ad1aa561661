// The configuration menu in a test editor: its layout, the manual opened
// from the settings store through a recorded opener and message box, the
// hints switch, the tabs and the about-box notifications, the close areas,
// and the open menu painted to the build tree.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "ConfigBench.h"
#include "DrawingLog.h"
#include "KRVConfigMenuExitButton.h"
#include "KRVEditionConfig.h"
#include "KRVGlobalSetting.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVRegistry.h"
#include "KRVShell.h"
#include "PresetTestEnvironment.h"

namespace {

// The tests write ManualPath under this key, where the menu looks it up when "Open" is clicked.
const std::string kClipboardKey = std::string("SOFTWARE\\Halcyra\\") + KRV_EDITION_CLIPBOARD_KEY;

// Puts a recorder in place of the shell's opener, so that no application starts and each test
// chooses the answer the menu receives.
class ConfigMenu : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    krvSetShellOpenSink([this](const char* target) {
      // openerAnswer is read at the call, so a test can change it between clicks.
      opened.push_back(target);
      return openerAnswer;
    });
    // The hints flag belongs to the whole process; it is saved here and put back in TearDown so
    // that the tests do not depend on their order.
    hintsAtStart = gHintsSetting;
  }
  void TearDown() override {
    krvSetShellOpenSink(nullptr);
    gHintsSetting = hintsAtStart;
    PresetTestEnvironment::TearDown();
  }
  // The stored size counts the terminating zero. The type can be chosen so that the same bytes can
  // also be stored as something other than a string.
  void storeManualPath(const std::string& path, uint32_t type = kKRVRegistryString) {
    ASSERT_EQ(KRVRegistry::currentUser().createKey(kClipboardKey.c_str()), kKRVRegistryOk);
    ASSERT_EQ(KRVRegistry::currentUser().setValue(kClipboardKey.c_str(), "ManualPath", type, path.c_str(),
                                                  uint32_t(path.size() + 1)),
              kKRVRegistryOk);
  }
  std::string manualFile() {
    const auto path = base / "manual.pdf";
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << "%PDF";
    return path.string();
  }

  std::vector<std::string> opened;
  // An answer that counts as success; the manual test shows that 32 and the smaller answers it
  // tries are failures.
  int32_t openerAnswer = 42;
  int32_t hintsAtStart = 1;
};

}  // namespace

TEST_F(ConfigMenu, LaysOutTabsRowsAndTheCloseAreaAndNarrowEditorsStartLeftOfTheEdge) {
  ConfigBench bench;
  const PresetBarConfigMenu& m = bench.menu;
  // The strip is given in the editor's coordinates, starting at the container's top of 52, while
  // the control rectangles below are relative to the container.
  EXPECT_EQ(m.getTabStripArea(), (KRVRect{0, 52, 630, 81}));
  // The rows are 400 wide and centred, so in 630 they start at (630 - 400) / 2 = 115. They are 28
  // high and follow each other every 48, and the close area takes what is left from 176 down to
  // 327 - 52 = 275.
  const struct {
    const char* what;
    KRVBaseControl* control;
    KRVRect rect;
    int32_t tag;
  } controls[] = {
      {"tabs", m.getTabs(), {0, 1, 630, 29}, kTagConfigTabs},
      {"close area", m.getExitButton(), {0, 176, 630, 275}, kTagConfigMenu},
      {"manual", m.getManualButton(), {115, 51, 515, 79}, kTagOpenManual},
      {"hints", m.getHintsSwitch(), {115, 99, 515, 127}, kTagHints},
      {"version", m.getVersionText(), {115, 147, 515, 175}, kTagConfigMenu},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.control, nullptr);
    EXPECT_EQ(c.control->getRect(), c.rect);
    EXPECT_EQ(c.control->getTag(), c.tag);
    EXPECT_TRUE(bench.container->containsControl(c.control, false));
  }
  EXPECT_EQ(m.getTabs()->getTab1Rect(), (KRVRect{4, 5, 315, 25}));
  EXPECT_EQ(m.getTabs()->getTab2Rect(), (KRVRect{316, 5, 627, 25}));
  EXPECT_EQ(m.getTabs()->getViewKind(), kKRVViewKindHorizontalSwitch);
  EXPECT_EQ(m.getTabs()->positionCount, 3);
  EXPECT_EQ(m.getManualButton()->getCaptionRect(), (KRVRect{135, 51, 314, 79}));
  // The button half begins one past the middle of the row, 115 + 200 + 1 = 316.
  EXPECT_EQ(m.getManualButton()->getButtonRect(), (KRVRect{316, 51, 515, 79}));
  // The two halves share the 199 between 316 and 515, so they meet at 415.5.
  EXPECT_EQ(m.getHintsSwitch()->getLeftHalfRect(), (KRVRect{316, 99, 415.5, 127}));
  EXPECT_EQ(m.getHintsSwitch()->getRightHalfRect(), (KRVRect{415.5, 99, 515, 127}));
  EXPECT_EQ(std::string(m.getManualButton()->getCaption()), "Manual:");
  EXPECT_EQ(std::string(m.getManualButton()->getButtonText()), "Open");
  EXPECT_EQ(m.getHintsSwitch()->getHoveredHalf(), -1);

  // A second layout moves the controls that already exist. At a width of 300 the centred row
  // starts at (300 - 400) / 2 = -50, and its button half at -50 + 201 = 151.
  bench.menu.layout({0, 52, 300, 327});
  EXPECT_EQ(m.getManualButton()->getRect(), (KRVRect{-50, 51, 350, 79}));
  EXPECT_EQ(m.getManualButton()->getButtonRect(), (KRVRect{151, 51, 350, 79})) << "the geometry follows";
  EXPECT_EQ(m.getTabs()->getTab2Rect(), (KRVRect{151, 5, 297, 25}));
}

TEST_F(ConfigMenu, ManualOpensTheStoredFileAndEachFailureGivesItsMessage) {
  const std::string file = manualFile();
  const std::string folder = base.string();
  // The column opens tells whether the opener is reached at all: a path that is missing, no
  // string, too long, a folder or a vanished file is turned down before that. Answer 31 has a
  // message of its own, the other failures share one.
  const struct {
    const char* what;
    std::string stored;  // empty: nothing stored
    uint32_t type;
    int32_t answer;
    bool opens;
    const char* text;
    const char* title;
  } cases[] = {
      {"the stored file opens", file, kKRVRegistryString, 42, true, nullptr, nullptr},
      {"no application for it", file, kKRVRegistryString, 31, true, "Make sure Acrobat Reader is installed",
       "Could not open manual file"},
      {"the opener fails", file, kKRVRegistryString, 2, true, "Could not open user manual", ""},
      {"the opener answers 32", file, kKRVRegistryString, 32, true, "Could not open user manual", ""},
      {"no path stored", "", kKRVRegistryString, 42, false, "Could not open user manual", ""},
      {"a folder", folder, kKRVRegistryString, 42, false, "Could not open user manual", ""},
      {"a file that is gone", file + ".gone", kKRVRegistryString, 42, false, "Could not open user manual", ""},
      {"a value that is no string", file, kKRVRegistryBinary, 42, false, "Could not open user manual", ""},
      {"longer than the buffer", "/" + std::string(1100, 'm'), kKRVRegistryString, 42, false,
       "Could not open user manual", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    messages.clear();
    openerAnswer = c.answer;
    // Empties the settings store, so that a path from the previous case cannot serve the case that
    // stores none.
    std::filesystem::remove_all(base / "registry");
    if (!c.stored.empty()) storeManualPath(c.stored, c.type);
    ConfigBench bench;
    bench.clickMenu(400, 65);  // the "Open" button
    // The click is published once in every case; whether a file opens is decided afterwards, in
    // handleCommand.
    ASSERT_EQ(bench.editor.changes.size(), 1u);
    EXPECT_EQ(bench.editor.changes[0].index, kTagOpenManual);
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.stored} : std::vector<std::string>{});
    // A null text marks the case that must succeed without any message.
    if (c.text) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, c.text);
      EXPECT_EQ(messages[0].title, c.title);
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(ConfigMenu, ManualRowOpensNothingFromItsCaptionOrWithoutAPresetState) {
  storeManualPath(manualFile());
  ConfigBench bench;
  // Starting from 1 makes the 0.0 below meaningful: the click on the caption resets the button's
  // value without publishing a change.
  bench.menu.getManualButton()->setValue(1);
  bench.clickMenu(200, 65);  // the caption half
  EXPECT_TRUE(bench.editor.changes.empty());
  EXPECT_DOUBLE_EQ(bench.menu.getManualButton()->getValue(), 0.0);
  EXPECT_TRUE(opened.empty());

  // The path is still stored, so only the absent preset state can keep the manual from opening.
  ConfigBench stateless(false);
  stateless.clickMenu(400, 65);
  EXPECT_EQ(stateless.editor.changes.size(), 1u);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(messages.empty()) << "without a preset state the row does nothing";
}

TEST_F(ConfigMenu, HintsSwitchThroughTheSettingsStoreAndOnlyThisEditorWithoutAState) {
  {
    // The inner scope ends the bench, and with it the preset state, before the stored setting is
    // read back.
    ConfigBench bench;
    bench.clickMenu(350, 113);  // "Hide"
    EXPECT_EQ(gHintsSetting, 0);
    EXPECT_EQ(bench.barEditor.hints, std::vector<bool>{false});
    // 315 falls between the caption, which ends at 314, and the left half, which starts at 316.
    bench.clickMenu(315, 113);  // between the caption and the switch
    bench.clickMenu(200, 113);  // the caption
    EXPECT_EQ(bench.editor.changes.size(), 1u) << "beside the halves nothing is published";
    // A click on the half already selected is published again, so this click and the next bring
    // the changes from one to three.
    bench.clickMenu(350, 113);  // the selected half again
    bench.clickMenu(450, 113);  // "Show"
    ASSERT_EQ(bench.editor.changes.size(), 3u);
    EXPECT_EQ(bench.editor.changes[1].value, 0.0) << "the same value again";
    EXPECT_EQ(bench.editor.changes[2].value, 1.0);
    EXPECT_EQ(gHintsSetting, 1);
    bench.clickMenu(350, 113);
    EXPECT_EQ(gHintsSetting, 0);
  }  // the preset state goes and writes the hints setting
  // Starts at 1.0 so that a read that finds nothing cannot pass for hints switched off.
  double stored = 1.0;
  readGlobalSetting(kKRVHintsSettingNumber, &stored);
  EXPECT_EQ(stored, 0.0) << "hints off reached the settings store";

  // Set to 1 so that the click on "Hide" would show if it reached the flag.
  gHintsSetting = 1;
  ConfigBench stateless(false);
  stateless.clickMenu(350, 113);
  EXPECT_EQ(gHintsSetting, 1) << "no preset state: the process-wide flag stays";
  EXPECT_EQ(stateless.barEditor.hints, std::vector<bool>{false});

  // The choice turns at 0.5, which itself counts as on: 0.4 gives 0 and 0.5 gives 1.
  const struct {
    double value;
    int32_t flag;
  } values[] = {{0.4, 0}, {0.5, 1}, {0.6, 1}, {1.0, 1}, {0.0, 0}};
  ConfigBench bench;
  for (const auto& v : values) {
    bench.menu.handleCommand(kTagHints, v.value);
    EXPECT_EQ(gHintsSetting, v.flag) << v.value;
  }
  bench.menu.handleCommand(kTagHints, std::nan(""));
  EXPECT_EQ(gHintsSetting, 0) << "NaN is no choice";
  // The flag was already 0 before the NaN, so this count is what shows it was passed over: five
  // values in the table, five calls to the editor.
  EXPECT_EQ(bench.barEditor.hints.size(), 5u);
}

TEST_F(ConfigMenu, APushedHintsValueShowsOnTheSwitchAndSetsTheEditorsTooltips) {
  ConfigBench bench;
  // This is the way back from a notification to the menu: it sets the switch and the editor's
  // tooltips but, unlike handleCommand, leaves the process-wide flag alone.
  bench.menu.refresh(kTagHints, 0.0);
  EXPECT_DOUBLE_EQ(bench.menu.getHintsSwitch()->getValue(), 0.0);
  bench.menu.refresh(kTagHints, 1.0);
  EXPECT_DOUBLE_EQ(bench.menu.getHintsSwitch()->getValue(), 1.0);
  EXPECT_EQ(bench.barEditor.hints, (std::vector<bool>{false, true}));
  EXPECT_EQ(gHintsSetting, hintsAtStart) << "a pushed value changes only this editor";
}

TEST_F(ConfigMenu, TabsMarkTheirSwitchThenRaiseShowOrHideOfTheAboutBox) {
  ConfigBench bench;
  std::vector<std::pair<int32_t, bool>> raised;  // notification, pending mark when it went out
  // The mark is sampled while the notification goes out, because a check after the click could not
  // tell whether it was set before or after. A listener must already find it set.
  bench.editor.onSent = [&](int32_t index, double value) {
    EXPECT_EQ(value, 1.0);
    raised.push_back({index, bench.menu.isTabSwitchPending()});
  };
  bench.clickMenu(400, 15);  // "Plugin info"
  ASSERT_EQ(bench.editor.changes.size(), 1u);
  EXPECT_EQ(bench.editor.changes[0].index, kTagConfigTabs);
  EXPECT_EQ(bench.editor.changes[0].value, 1.0);
  EXPECT_EQ(raised, (std::vector<std::pair<int32_t, bool>>{{kTagShowAbout, true}}));
  // The container shrinks to the strip, so the rest of the panel is uncovered while the second tab
  // is selected.
  EXPECT_EQ(bench.container->getViewSize(), bench.menu.getTabStripArea()) << "only the strip covers the panel";
  EXPECT_DOUBLE_EQ(bench.menu.getTabs()->getValue(), 1.0);

  // The menu does not clear the mark by itself during these clicks, so the test does. Choosing the
  // selected tab again then marks and raises once more.
  bench.menu.clearTabSwitchPending();
  bench.clickMenu(400, 15);  // "Plugin info" once more
  bench.clickMenu(100, 15);  // "Global settings"
  EXPECT_EQ(raised, (std::vector<std::pair<int32_t, bool>>{
                        {kTagShowAbout, true}, {kTagShowAbout, true}, {kTagHideAbout, true}}));
  EXPECT_EQ(bench.container->getViewSize(), (KRVRect{0, 52, 630, 327}));
  EXPECT_DOUBLE_EQ(bench.menu.getTabs()->getValue(), 0.0);

  const size_t before = bench.editor.changes.size();
  // The first tab starts at 4, so 2 hits the strip but no tab.
  bench.clickMenu(2, 15);  // the strip beside the tabs
  bench.clickMenu(400, 15, krvtk::Buttons::kRight);
  EXPECT_EQ(bench.editor.changes.size(), before);
  EXPECT_EQ(raised.size(), 3u);

  bench.menu.clearTabSwitchPending();
  bench.menu.handleCommand(kTagConfigTabs, 0);
  EXPECT_TRUE(bench.menu.isTabSwitchPending()) << "marked even when it has nothing to raise";
  // Neither layout nor create was called, so this menu has no controls and no container to work
  // on, yet the command must still set the mark.
  PresetBarConfigMenu unbuilt(&bench.barEditor);
  unbuilt.handleCommand(kTagConfigTabs, 1);
  EXPECT_TRUE(unbuilt.isTabSwitchPending());
  // The fourth entry comes from the built menu's command with 0 just above; the unbuilt one adds
  // none.
  EXPECT_EQ(raised.size(), 4u) << "an unbuilt menu raises nothing";
}

TEST_F(ConfigMenu, CloseAreaAndTheVersionTextPublishTheMenusTagAndTheCaptionDoesNot) {
  ConfigBench bench;
  // Three clicks give two changes, since the caption of the version row is silent. The bench does
  // not pass this tag on to handleCommand, so the menu stays as it is.
  bench.clickMenu(300, 220);  // the close area
  bench.clickMenu(200, 160);  // the version row's caption
  bench.clickMenu(400, 160);  // the version line
  ASSERT_EQ(bench.editor.changes.size(), 2u);
  for (const auto& change : bench.editor.changes) EXPECT_EQ(change.index, kTagConfigMenu);
  EXPECT_EQ(bench.editor.changes[1].value, 1.0);
}

TEST_F(ConfigMenu, TabsDrawTheSelectedTabWithItsAccentStrip) {
  ConfigBench bench;
  KRVConfigMenuGroupSwitch* tabs = bench.menu.getTabs();
  tabs->setValue(1);
  // Hovering the first tab while the second is selected brings both highlights into a single
  // drawing.
  tabs->onMouseEntered({100, 15}, 0);
  DrawingLog log;
  // Draw starts from this clip, narrows it for the accent and has to put it back, which the later
  // check of log.pen.clip confirms.
  log.pen.clip = {0, 0, 630, 275};
  tabs->draw(&log);
  EXPECT_EQ(log.textList(),
            (std::vector<std::string>{"Global settings", "Plugin info", "Global settings", "Plugin info"}));
  ASSERT_EQ(log.polygons.size(), 4u) << "strip, hovered tab, selected tab, accent";
  EXPECT_EQ(log.polygons[0].style, kKRVDrawFilledAndStroked);
  // The hovered and the selected tab share one colour and differ in alpha, 100 against 255.
  EXPECT_EQ(log.polygons[1].pen.fill, (KRVColor{101, 101, 107, 100}));
  EXPECT_EQ(log.polygons[1].points.front(), (KRVPoint{8, 5})) << "the hovered first tab";
  EXPECT_EQ(log.polygons[2].pen.fill, (KRVColor{101, 101, 107, 255}));
  EXPECT_EQ(log.polygons[3].pen.fill, (KRVColor{50, 88, 141, 255}));
  // The clip keeps the accent below 22, which leaves a strip of 3 above the tab's lower edge at
  // 25.
  EXPECT_EQ(log.polygons[3].pen.clip, (KRVRect{0, 22, 630, 275}));
  EXPECT_EQ(log.pen.clip, (KRVRect{0, 0, 630, 275}));
  // Each caption is drawn twice, and index 3 is the last "Plugin info", the caption of the
  // selected tab.
  EXPECT_EQ(log.texts[3].pen.font, (KRVColor{245, 246, 249, 255}));
  EXPECT_EQ(log.texts[0].pen.typeface, gFontMenu);
  EXPECT_TRUE(tabs->onWheel({100, 15}, 1.0f, 0));
  EXPECT_DOUBLE_EQ(tabs->getValue(), 1.0) << "the wheel only redraws";
}

TEST_F(ConfigMenu, TheOpenMenuPaintedOnGlobalSettingsAndOnPluginInfo) {
  ConfigBench bench;
  // Selects "Show" whatever the process-wide flag holds, so the pixel checked below does not
  // depend on it.
  bench.menu.refresh(kTagHints, 1.0);
  // moveTo and pixel take editor coordinates, so the container's top of 52 is added here;
  // clickMenu adds it by itself.
  bench.editor.moveTo(400, 52 + 65);  // over "Open"
  ASSERT_TRUE(bench.editor.screenshot(screenshotPath("config-menu")));
  EXPECT_TRUE(bench.menu.getManualButton()->isHovered());
  EXPECT_TRUE(close(bench.pixel(500, 52 + 113), 101, 101, 107, 12)) << "the selected \"Show\" half";

  bench.clickMenu(400, 15);
  ASSERT_TRUE(bench.editor.screenshot(screenshotPath("config-menu-plugin-info")));
  // This spot lay under the menu's own background until the click shrank the container to the
  // strip, so the panel's colour proves that it is uncovered.
  EXPECT_TRUE(close(bench.pixel(300, 52 + 100), 30, 30, 30)) << "below the strip the panel shows";
}
