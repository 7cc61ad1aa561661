// Both roads between the host and the editor, end to end through the host
// stand-in with the editor in the host's headless picture: host automation
// shows on the editor's control; a drag on a knob changes the host
// parameter, touched and released once, and reaches the engine's next
// render; a preset chosen in the browser reaches the engine as one batch and
// one undo step; opening the browser resizes the host's window; and the
// meter the render side writes moves the needle.
#include <unistd.h>

#include "EditorHostFixture.h"
#include "KRVHostTestSignal.h"
#include "KRVPresetColumns.h"
#include "KRVPresetRecord.h"
#include "KRVPresetState.h"
#include "PresetBarNameControl.h"
#include "PresetBarPresetMenu.h"

namespace {

class EditorRoads : public EditorHost {
 protected:
  void SetUp() override {
    EditorHost::SetUp();
    ASSERT_TRUE(openEditor());
  }
  int32_t compression() { return slotNamed("Compression"); }
  const char* idOf(int32_t slot) { return gParameterIds[slot]; }
  KRVPresetState& presetState() { return *controllerWrapper().presetState; }
  void clickOn(const KRVPoint& p) {
    view.click(float(p.x), float(p.y));
    wake();
  }
  void openBrowser() { clickOn(centreInView(editor().getNameField())); }
};

TEST_F(EditorRoads, AHostAutomationChangeShowsOnTheEditorsControl) {
  ASSERT_EQ(instance->automate(idOf(compression()), 0.8), AAX_SUCCESS);
  EXPECT_FLOAT_EQ(float(controlTagged(compression())->getValue()), 0.8f);
  const uint32_t before = view.pictures();
  wake();
  EXPECT_GT(view.pictures(), before) << "the host's picture follows";
}

// Every value the knob sends (its press sends the value it has) is one
// touch, one set and one release of its own; none stays touched.
TEST_F(EditorRoads, ADragOnAKnobChangesTheHostParameterTouchedOnceAndReachesTheNextRender) {
  renderSilence();
  const std::string id = idOf(compression());
  const double before = instance->value(id);
  instance->automation.requests.clear();
  const KRVPoint knob = centreInView(controlTagged(compression()));
  view.move(float(knob.x), float(knob.y));
  view.press(float(knob.x), float(knob.y));
  view.move(float(knob.x), float(knob.y - 30), kKRVButtonLeft);
  view.release(float(knob.x), float(knob.y - 30));
  wake();
  const double after = instance->value(id);
  EXPECT_NEAR(after, before + 30.0 / 300, 1e-6);
  const std::vector<std::pair<char, std::string>> once{{'t', id}, {'s', id}, {'r', id}};
  std::vector<std::pair<char, std::string>> expected;
  for (int value = 0; value < 2; ++value) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(instance->automation.requests, expected) << "the press and the move";
  EXPECT_EQ(instance->automation.touches[id], 0);
  EXPECT_FLOAT_EQ(float(controlTagged(compression())->getValue()), float(after)) << "the echo keeps the knob";
  renderSilence();
  EXPECT_EQ(engineValue(compression()), float(after));
}

// A long session of drags, parameter clicks and browser toggles leaves each
// of the host's records at its latest entries.
TEST_F(EditorRoads, TheHostsRecordsKeepOnlyTheirLatestEntries) {
  const std::string id = idOf(compression());
  const KRVPoint knob = centreInView(controlTagged(compression()));
  const float x = float(knob.x), y = float(knob.y);
  for (int step = 0; step < 100; ++step) {
    view.click(x, y, kKRVButtonLeft | kKRVButtonControl | kKRVButtonAlt);
    openBrowser();
    openBrowser();
    const float to = y + (step % 2 == 0 ? -10.0f : 10.0f);
    view.press(x, y);
    view.move(x, to, kKRVButtonLeft);
    view.release(x, to);
    wake();
  }
  EXPECT_EQ(instance->automation.requests.size(), kKRVHostRecordLimit);
  EXPECT_EQ(instance->automation.requests.back(), (std::pair<char, std::string>{'r', id}));
  EXPECT_EQ(view.sizeRequests.size(), kKRVHostRecordLimit);
  EXPECT_EQ(view.sizeRequests.back().vert, 275 + 52) << "the browser closed last";
  EXPECT_EQ(view.parameterClicks.size(), kKRVHostRecordLimit);
  EXPECT_EQ(view.parameterClicks.back().id, id);
}

TEST_F(EditorRoads, OpeningTheBrowserResizesTheHostsWindowThroughSetViewSize) {
  const int32_t width = view.width();
  openBrowser();
  ASSERT_TRUE(editor().isBrowserOpen());
  ASSERT_FALSE(view.sizeRequests.empty());
  EXPECT_EQ(view.sizeRequests.back().vert, 415 + 52);
  EXPECT_EQ(view.sizeRequests.back().horz, float(width + (width == 400 ? 20 : 0)));
  EXPECT_EQ(view.height(), 467) << "the host's window follows";
  openBrowser();
  EXPECT_FALSE(editor().isBrowserOpen());
  EXPECT_EQ(view.sizeRequests.back().vert, 275 + 52);
  EXPECT_EQ(view.width(), width);
}

TEST_F(EditorRoads, APresetChosenInTheBrowserReachesTheEngineAsOneBatchAndOneUndoStep) {
  renderSilence();
  openBrowser();
  ASSERT_TRUE(editor().isBrowserOpen());
  KRVPresetColumns* presets = editor().getBrowser()->getPresetColumns();
  ASSERT_NE(presets, nullptr);
  ASSERT_GT(presets->getItemCount(), 3);
  const int32_t newestBefore = presetState().ringNewest;
  const KRVRect cell = presets->getItem(3).rect;
  clickOn(viewPointOf(presets, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2 + presets->getOffsetY()}));

  EXPECT_EQ(presetState().ringNewest, (newestBefore + 1) & kKRVUndoRingMask) << "one undo step";
  const KRVPresetRecord& loaded = *presetState().activeWorking;
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) {
    if (!gHostParameterFlags[i]) continue;
    EXPECT_EQ(float(instance->value(idOf(i))), loaded.values[i]) << "host slot " << i;
  }
  renderSilence();
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) {
    if (!gHostParameterFlags[i]) continue;
    EXPECT_EQ(engineValue(i), loaded.values[i]) << "all in the one render, slot " << i;
  }
}

TEST_F(EditorRoads, TheMeterTheRenderSideWritesMovesTheNeedle) {
  instance->automate(idOf(compression()), 1.0);
  KRVHostTestSignal signal(48000, 1.0);
  std::vector<float> l(480), r(480), ol(480), orr(480);
  float* in[2] = {l.data(), r.data()};
  float* out[2] = {ol.data(), orr.data()};
  while (signal.read(in, 480) == 480) instance->render(in, out, 480);
  ASSERT_GT(instance->meter(3), 0.1f) << "the custom tap holds the gain reduction";
  const KRVBaseControl* meter = controlTagged(KRV_TEST_METER_TAG);
  ASSERT_NE(meter, nullptr);
  const double rest = meter->getValue();
  for (int tick = 0; tick < 20; ++tick) {
    wake();
    usleep(5000);
  }
  EXPECT_GT(meter->getValue(), rest) << "the idle ticks moved the needle";
}

}  // namespace
