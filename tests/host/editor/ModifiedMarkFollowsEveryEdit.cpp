// The preset name's modified mark after every kind of edit made in the
// editor: a wheel step, a control-click reset, a typed value, undo and redo.
// A host may echo a set inside the request (as the stand-in does) or later
// (here: at its next GUI wake-up); either way the name shows the flag the
// preset state holds once the edit is done.
#include <functional>

#include "EditorHostFixture.h"
#include "KRVGuiCommandTag.h"
#include "KRVPresetState.h"
#include "KRVTickCounter.h"
#include "ManualLoopClock.h"
#include "PresetBarNameControl.h"
#include "TkKeyEvent.h"

namespace {

enum class Echo { kInsideTheSet, kAtTheNextWakeUp };

const char* echoText(Echo echo) { return echo == Echo::kInsideTheSet ? "EchoInsideTheSet" : "EchoAtTheNextWakeUp"; }
void PrintTo(Echo echo, std::ostream* os) { *os << echoText(echo); }
std::string echoName(const testing::TestParamInfo<Echo>& info) { return echoText(info.param); }

class ModifiedMark : public EditorHost, public testing::WithParamInterface<Echo> {
 protected:
  void SetUp() override {
    krvSetTickSource([this] { return tick; });
    EditorHost::SetUp();
    ASSERT_TRUE(openEditor());
    instance->automation.deferEchoes = GetParam() == Echo::kAtTheNextWakeUp;
  }
  void TearDown() override {
    EditorHost::TearDown();
    krvSetTickSource(nullptr);
  }

  KRVPresetState& state() { return *controllerWrapper().presetState; }
  krvtk::Frame& frame() { return *editor().getKRVFrame(); }
  krvtk::Point at(const KRVPoint& p) { return {p.x, p.y}; }
  KRVBaseControl* knob(const char* name) { return controlTagged(slotNamed(name)); }

  // Each action is an undo step and a press of its own (no double click),
  // and the host answers what it held back.
  void settle() {
    tick += 1000;
    loopClock.advance(1000);
    wake();
  }
  void click(const KRVPoint& p, uint32_t buttons = krvtk::Buttons::kLeft) {
    frame().platformMouseDown(at(p), buttons);
    frame().platformMouseUp(at(p), buttons);
  }
  void wheel(const char* name, float notches) {
    frame().platformWheel(at(centreInView(knob(name))), krvtk::WheelAxis::kVertical, notches, 0);
    settle();
  }
  void resetClick(const char* name) {
    click(centreInView(knob(name)), krvtk::Buttons::kLeft | krvtk::Buttons::kControl);
    settle();
  }
  // A click in the knob's read-out strip (the bottom of its rectangle) opens
  // its value field; the typed text replaces what it shows.
  void typeValue(const char* name, const std::string& text) {
    KRVBaseControl* k = knob(name);
    const KRVRect& r = k->getRect();
    click(viewPointOf(k, {(r.left + r.right) / 2, r.bottom - 4}));
    for (int i = 0; i < 12; ++i) frame().platformKeyDown({0, krvtk::VirtualKey::kBackspace, 0});
    for (char c : text) frame().platformKeyDown({uint32_t(c), krvtk::VirtualKey::kNone, 0});
    frame().platformKeyDown({0, krvtk::VirtualKey::kReturn, 0});
    settle();
  }
  // The left half of the arrows undoes, the right half redoes.
  void undoRedo(bool redo) {
    KRVBaseControl* arrows = controlTagged(kTagUndoRedo);
    const KRVRect& r = arrows->getRect();
    const double x = redo ? r.right - (r.right - r.left) / 4 : r.left + (r.right - r.left) / 4;
    click(viewPointOf(arrows, {x, (r.top + r.bottom) / 2}));
    settle();
  }

  void expectMark(bool modified) {
    EXPECT_EQ(state().isActiveModified(), modified) << "the preset state's flag";
    const PresetBarNameControl* name = editor().getNameField();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->isModified(), modified) << "the name's colour";
    EXPECT_EQ(std::string(name->getNameText()), std::string(state().activeWorking->name) + (modified ? " *" : ""));
  }

  uint32_t tick = 100000;
  ManualLoopClock loopClock;
};

TEST_P(ModifiedMark, TheNameShowsTheFlagAfterEveryEdit) {
  struct Step {
    const char* what;
    std::function<void()> act;
    bool modified;
  };
  const Step steps[] = {
      {"a wheel step up on Ratio", [&] { wheel("Ratio", 1); }, true},
      {"the step back to the loaded value", [&] { wheel("Ratio", -1); }, false},
      {"a control-click reset to the knob's own value", [&] { resetClick(KRV_TEST_RESET_KNOB); }, true},
      {"undo", [&] { undoRedo(false); }, false},
      {"redo", [&] { undoRedo(true); }, true},
      {"undo again", [&] { undoRedo(false); }, false},
#ifdef KRV_TEST_TYPED_KNOB
      {"a typed value", [&] { typeValue(KRV_TEST_TYPED_KNOB, "6.5"); }, true},
      {"the loaded value typed back", [&] { typeValue(KRV_TEST_TYPED_KNOB, "5"); }, false},
#endif
  };
  expectMark(false);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    expectMark(step.modified);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEchoTimings, ModifiedMark, testing::Values(Echo::kInsideTheSet, Echo::kAtTheNextWakeUp),
                         echoName);

}  // namespace
