// The process-wide idle timer and the per-editor tick: driven only by
// pumping the toolkit's loop, in opening order, robust against editors that
// close during a tick; the tooltip after the still ticks, the hints push and
// the full redraw on its countdown; the mouse poll behind the engine.
#include <gtest/gtest.h>

#include <functional>

#include "CKRVEngineViewRegistry.h"
#include "EditorProbes.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVParameterModel.h"
#include "TkUpdatable.h"
#include "TkUpdateHandler.h"

using Halcyra::IdleUpdate_KRV_Handler;

namespace {

using Editor = TestEditionEditor;

// Records the deferred updates it gets.
class Watcher : public krvtk::Dependent {
 public:
  // Keeps a plain pointer, so the vector has to outlive the watcher.
  explicit Watcher(std::vector<std::string>* into) : log(into) {}
  void update(krvtk::Updatable*, int32_t message) override { log->push_back("update " + std::to_string(message)); }
  std::vector<std::string>* log;
};

void logIdles(ListedWrapper& wrapper, const std::string& name, std::vector<std::string>* log) {
  // Replaces an earlier onIdle of that editor. The name is captured by value since the argument
  // may be a temporary; the log is a pointer and must live as long as ticks can come.
  wrapper.editor()->onIdle = [log, name] { log->push_back(name); };
}

// Ticks one editor until the condition holds; the number of ticks, or -1 after max.
int ticksUntil(RecordingWrapper& wrapper, const std::function<bool()>& condition, int max = 200) {
  for (int i = 1; i <= max; ++i) {
    // The tick comes before the check, so a result of 47 means that the condition first held after
    // the 47th tick, even if it was already true on entry it would take one.
    wrapper.idle();
    if (condition()) return i;
  }
  return -1;
}

class IdleTick : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(wrapper.openHeadless()); }
  // Tests in this fixture may switch hints off through the global, which would suppress tooltips
  // in later tests.
  void TearDown() override { gHintsSetting = 1; }
  ListedWrapper wrapper;
};

}  // namespace

TEST(IdleHandler, ATestThatOnlyPumpsTheLoopSeesTheTicks) {
  // Holds only while nothing in the process has created the handler, so this test depends on
  // running before others that do.
  ASSERT_EQ(gIdleHandler, nullptr) << "nothing made the handler before";
  ManualLoopClock clock;
  IdleUpdate_KRV_Handler* handler = IdleUpdate_KRV_Handler::initGlobalIdle();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(IdleUpdate_KRV_Handler::initGlobalIdle(), handler) << "one per process";
  ASSERT_TRUE(handler->hasTimer());
  EXPECT_STREQ(handler->getClassName(), "IdleUpdate_KRV_Handler");
  EXPECT_TRUE(handler->isTypeOf("Updatable", true));
  EXPECT_FALSE(handler->isTypeOf("Updatable", false));

  std::vector<std::string> log;
  ListedWrapper a, b;
  ASSERT_TRUE(a.openHeadless());
  ASSERT_TRUE(b.openHeadless());
  logIdles(a, "a", &log);
  logIdles(b, "b", &log);
  auto* object = new krvtk::Updatable();
  Watcher watcher(&log);
  object->addDependent(&watcher);
  object->deferUpdate(7);

  // 32 and then 1 bring the clock to the period of 33. The pump in between proves that the timer
  // does not fire early.
  clock.advance(32);
  Halcyra::pumpGuiLoop();
  EXPECT_TRUE(log.empty()) << "not due yet";
  clock.advance(1);
  Halcyra::pumpGuiLoop();
  EXPECT_EQ(log, (std::vector<std::string>{"update 7", "a", "b"})) << "deferred updates first, then the editors";
  log.clear();
  // Three periods pass at once, yet the two pumps give one round. Missed ticks are dropped, not
  // made up for.
  clock.advance(33 * 3);
  Halcyra::pumpGuiLoop();
  Halcyra::pumpGuiLoop();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "a late wake-up ticks once, it does not burst";
  log.clear();

  a.close();
  b.close();
  EXPECT_EQ(gOpenEditors.size(), 0);
  // The handler still has work with an empty editor list, as deferred updates go through the same
  // timer.
  object->deferUpdate(8);
  clock.advance(33);
  Halcyra::pumpGuiLoop();
  EXPECT_EQ(log, (std::vector<std::string>{"update 8"})) << "without editors only the deferred updates run";
  EXPECT_EQ(krvtk::RunLoop::get().getNbTimers(), 1) << "the idle timer alone is left";
  // The object is told to drop the watcher, a local variable, before the test lets go of its own
  // reference.
  object->removeDependent(&watcher);
  object->forget();
}

// The list changes while it is being walked. An editor closed before its turn is skipped, and
// closing one that already ran must not make the walk skip the next: when b closes a, c moves from
// index 2 to 1 and still gets its tick. An editor opened during the round is appended and runs in
// that same round.
TEST(OpenEditorList, OneTickRunsTheEditorsInOpeningOrderWhateverTheyCloseOrOpen) {
  struct Case {
    const char* what;
    // What editor a (index 0) or b (index 1) does during its tick.
    std::function<void(std::vector<ListedWrapper*>&)> duringA, duringB;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"nothing", nullptr, nullptr, {"a", "b", "c"}},
      {"a closes itself", [](auto& w) { w[0]->close(); }, nullptr, {"a", "b", "c"}},
      {"a closes b", [](auto& w) { w[1]->close(); }, nullptr, {"a", "c"}},
      {"b closes a", nullptr, [](auto& w) { w[0]->close(); }, {"a", "b", "c"}},
      {"b closes itself and c", nullptr, [](auto& w) { w[1]->close(), w[2]->close(); }, {"a", "b"}},
      {"a opens d", [](auto& w) { w[3]->openHeadless(); }, nullptr, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> ran;
    ListedWrapper a, b, cc, d;
    std::vector<ListedWrapper*> all{&a, &b, &cc, &d};
    // The fourth wrapper stays closed, but it gets its onIdle below like the others, so that its
    // tick is logged if a opens it.
    for (ListedWrapper* w : {&a, &b, &cc}) ASSERT_TRUE(w->openHeadless());
    const char* names[] = {"a", "b", "c", "d"};
    for (size_t i = 0; i < all.size(); ++i) {
      ListedWrapper* w = all[i];
      std::function<void(std::vector<ListedWrapper*>&)> extra = i == 0 ? c.duringA : (i == 1 ? c.duringB : nullptr);
      // The name and the extra action are copied because they are loop locals. The two vectors are
      // taken by reference and outlive the idleAll() call.
      w->editor()->onIdle = [&ran, &all, name = names[i], extra] {
        ran.push_back(name);
        if (extra) extra(all);
      };
    }
    gOpenEditors.idleAll();
    EXPECT_EQ(ran, c.ran);
  }
  // No case closes all of its editors, so the wrappers that went out of scope at the end of each
  // round must have removed themselves.
  EXPECT_EQ(gOpenEditors.size(), 0) << "every wrapper left the list when it went";
}

TEST(OpenEditorList, ClosingOneEditorRemovesOnlyItsEntry) {
  ListedWrapper a, b, c;
  for (ListedWrapper* w : {&a, &b, &c}) ASSERT_TRUE(w->openHeadless());
  ASSERT_EQ(gOpenEditors.size(), 3);
  b.close();
  ASSERT_EQ(gOpenEditors.size(), 2);
  EXPECT_EQ(gOpenEditors.at(0), &a);
  EXPECT_EQ(gOpenEditors.at(1), &c);
  // The null entry is taken out again below, otherwise the final size check would find 1 instead
  // of 0.
  gOpenEditors.append(nullptr);
  gOpenEditors.idleAll();  // a null entry is skipped
  gOpenEditors.remove(nullptr);
  EXPECT_EQ(a.editor()->idleTicks, 1);
  EXPECT_EQ(b.editor()->idleTicks, 0);
  EXPECT_EQ(c.editor()->idleTicks, 1);
  a.close();
  c.close();
  EXPECT_EQ(gOpenEditors.size(), 0);
  // Asked after closing, while the wrappers still exist, to show that close() itself gives up the
  // registry handles and does not leave them to the destructor.
  for (ListedWrapper* w : {&a, &b, &c}) EXPECT_EQ(Halcyra::CKRVEngineViewRegistry::handleCount(w), 0u);
}

TEST_F(IdleTick, TooltipShowsOnThe47thStillTickAndMovesOrAPressHideIt) {
  const KRVPoint knob = centreOf(Editor::kKnobRect);
  krvtk::Frame* frame = wrapper.getKRVFrame();
  auto shown = [&] { return frame->isTooltipShown(); };
  wrapper.move(knob, 0);
  // The tick that notices the arrival is spent here, so the count of 47 covers only ticks with the
  // mouse at rest.
  wrapper.idle();  // arrives over the knob
  EXPECT_EQ(ticksUntil(wrapper, shown), 47);
  EXPECT_EQ(frame->getTooltipShownText(), "Alpha");

  wrapper.move({knob.x + 1, knob.y}, 0);
  wrapper.idle();
  EXPECT_TRUE(shown()) << "a 1-pixel move keeps it";
  // Distance is taken from the previous position, not from where the tooltip appeared: going from
  // x+1 to x+3 is 2 pixels.
  wrapper.move({knob.x + 3, knob.y}, 0);
  wrapper.idle();
  EXPECT_FALSE(shown()) << "a 2-pixel move hides it";
  EXPECT_EQ(ticksUntil(wrapper, shown), 47) << "and the count starts again";

  // Both bits are set at once, which is treated differently from the left button alone. The
  // release in between keeps the next press a separate one.
  wrapper.press({knob.x + 3, knob.y}, kKRVButtonLeft | kKRVButtonRight);
  wrapper.idle();
  EXPECT_TRUE(shown()) << "left and right together do not hide it";
  wrapper.release({knob.x + 3, knob.y}, kKRVButtonLeft | kKRVButtonRight);
  wrapper.press({knob.x + 3, knob.y}, kKRVButtonLeft);
  wrapper.idle();
  EXPECT_FALSE(shown()) << "the left button alone does";
  wrapper.release({knob.x + 3, knob.y}, kKRVButtonLeft);

  // Over a control without tooltip text nothing shows and the count does not restart.
  const KRVPoint button = centreOf(Editor::kButtonRect);
  wrapper.move(button, 0);
  // 120 ticks are more than twice the 47 that a control with text needs, so -1 means the tooltip
  // is not merely late.
  EXPECT_EQ(ticksUntil(wrapper, shown, 120), -1);
}

TEST_F(IdleTick, HintsSwitchedOffReachEveryOpenEditorUntilItsFlagFollows) {
  ListedWrapper other;
  ASSERT_TRUE(other.openHeadless());
  // Spelled the way the editor probe logs a parameter call: the setting number, then the new value
  // 0.
  const std::string push = "parameter " + std::to_string(kKRVHintsSettingNumber) + " 0";
  gHintsSetting = 0;
  gOpenEditors.idleAll();
  for (RecordingWrapper* w : {static_cast<RecordingWrapper*>(&wrapper), static_cast<RecordingWrapper*>(&other)}) {
    const auto& log = w->editor()->log;
    EXPECT_EQ(std::count(log.begin(), log.end(), push), 1);
  }
  // The push repeats on each tick while an editor's own flag differs from the global. Only this
  // wrapper follows, so after the second round its count stays at 1 while the other reaches 2.
  wrapper.setHintsShown(false);  // what the configuration menu does with the push
  gOpenEditors.idleAll();
  EXPECT_EQ(std::count(wrapper.editor()->log.begin(), wrapper.editor()->log.end(), push), 1) << "once per change";
  EXPECT_EQ(std::count(other.editor()->log.begin(), other.editor()->log.end(), push), 2) << "until its flag follows";

  wrapper.move(centreOf(Editor::kKnobRect), 0);
  EXPECT_EQ(ticksUntil(
                wrapper, [&] { return wrapper.getKRVFrame()->isTooltipShown(); }, 100),
            -1)
      << "no tooltips while hints are off";
}

TEST_F(IdleTick, TheWholeFrameIsRedrawnOnEvery101stTick) {
  krvtk::Frame* frame = wrapper.getKRVFrame();
  // Opening may leave the frame dirty. Clearing that first keeps tick 1 out of the list, and the
  // update after each tick makes sure a redraw is counted once.
  frame->updateNow();
  std::vector<int> redrawn;
  for (int tick = 1; tick <= 303; ++tick) {
    wrapper.idle();
    if (frame->hasDirtyRegion()) redrawn.push_back(tick);
    frame->updateNow();
  }
  // The countdown restarts after each redraw, so the gap stays at 101: 101, 202, 303.
  EXPECT_EQ(redrawn, (std::vector<int>{101, 202, 303}));
}

TEST_F(IdleTick, TheEngineReportsTheMouseAsTheLastTickSawIt) {
  KRVPoint where;
  uint32_t buttons = 0;
  wrapper.move({50, 60}, 0);
  wrapper.getMousePosition(&where);
  // The move has been delivered, but the position still reads -1 because no tick has run since the
  // editor opened.
  EXPECT_EQ(where.x, -1) << "only the tick polls";
  // The steps build on one another and must keep their order; "back in, still held" makes sense
  // only after the press and the exit. Each event is followed by one tick, since the engine
  // answers from what that tick stored.
  const struct {
    const char* what;
    std::function<void()> event;
    uint32_t buttons;
  } steps[] = {
      {"moved, nothing held",
       [&] {
         wrapper.move({50, 60}, 0);
       },
       0},
      {"left pressed inside",
       [&] {
         wrapper.press({50, 60}, kKRVButtonLeft);
       },
       kKRVButtonLeft},
      {"mouse left the frame while held",
       [&] {
         // x = 300 lies outside the frame. The button is still down in the event, but the engine
         // reports 0 while the mouse is away.
         wrapper.getKRVFrame()->platformMouseExited({300, 60}, kKRVButtonLeft);
       },
       0},
      {"back in, still held",
       [&] {
         wrapper.move({50, 60}, kKRVButtonLeft);
       },
       kKRVButtonLeft},
      {"released",
       [&] {
         wrapper.release({50, 60}, kKRVButtonLeft);
       },
       0},
      {"shift alone counts as it is",
       [&] {
         // Modifier bits are not filtered out, so a caller that wants to know about a held mouse
         // button has to test its bit and not compare with 0.
         wrapper.move({50, 60}, kKRVButtonShift);
       },
       kKRVButtonShift},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.event();
    wrapper.idle();
    EXPECT_EQ(*wrapper.getButtonState(&buttons), s.buttons);
  }
  wrapper.getMousePosition(&where);
  EXPECT_EQ(where.x, 50);
  EXPECT_EQ(where.y, 60);
  // Shift was reported by the last step and no event has changed it, so the 0 that follows comes
  // from the open batch alone.
  wrapper.batchResize(true);
  wrapper.idle();
  EXPECT_EQ(*wrapper.getButtonState(&buttons), 0u) << "outside while a resize batch is open";
  wrapper.batchResize(false);
}
