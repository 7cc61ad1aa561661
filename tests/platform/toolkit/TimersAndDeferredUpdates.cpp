/*
 * Tests timers on a run loop whose time is set by hand, and change messages that wait in a queue
 * until delivery is asked for. Timer tests move a manual clock forward and then pump the loop, so
 * each tick falls at a known millisecond and nothing sleeps. The run loop and the update handler
 * are shared by all tests in the process, so a test has to leave no clock, timer or pending
 * message behind.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

class Loop : public ::testing::Test {
 protected:
  void SetUp() override { RunLoop::get().setClock(&clock); }
  // The loop holds a pointer to this fixture's clock, which is destroyed with the fixture, so the
  // loop has to give it up first.
  void TearDown() override { RunLoop::get().setClock(nullptr); }
  // Moving the clock fires nothing by itself, ticks come from the pump that follows. advance(0)
  // pumps again without time passing.
  void advance(uint64_t ms) {
    clock.advance(ms);
    RunLoop::get().pumpEvents();
  }
  ManualClock clock;
};

TEST_F(Loop, TimerFiresAtItsIntervalUntilStopped) {
  int ticks = 0;
  // The timer runs from construction, with its first tick due 33 ms later.
  auto* t = new Timer([&](Timer*) { ++ticks; }, 33);
  advance(32);
  EXPECT_EQ(ticks, 0);
  advance(1);
  EXPECT_EQ(ticks, 1);
  advance(33);
  advance(33);
  EXPECT_EQ(ticks, 3);
  t->stop();
  advance(100);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t->isRunning());
  EXPECT_TRUE(t->start());
  advance(33);
  EXPECT_EQ(ticks, 4);
  t->forget();
  advance(100);
  EXPECT_EQ(ticks, 4) << "a released timer stops";
}

TEST_F(Loop, TimerKeepsItsPeriodOnAverageUnderAPumpOfAnotherPeriod) {
  // The host pumps every 15 ms: the ticks come 30 or 45 ms apart, 33 on average.
  int ticks = 0;
  const uint64_t start = clock.nowMs();
  uint64_t last = start;
  auto* t = new Timer(
      [&](Timer*) {
        ++ticks;
        last = clock.nowMs();
      },
      33);
  while (ticks < 300) advance(15);
  // Measured from the late ticks, each period would stretch to 45 ms, the next pump after 33, and
  // 300 ticks would take 13500 ms. Kept on the beat they take 9900.
  EXPECT_NEAR(double(last - start), 300.0 * 33, 33.0) << "300 ticks within one period of 300 x 33 ms";
  t->forget();
}

TEST_F(Loop, TimerLateByLessThanAPeriodStaysOnItsBeatAndOneLaterStartsAgain) {
  int ticks = 0;
  auto* t = new Timer([&](Timer*) { ++ticks; }, 33);
  advance(53);  // 20 ms late
  EXPECT_EQ(ticks, 1);
  advance(13);
  EXPECT_EQ(ticks, 2) << "due 33 ms after the previous due time, not after the late tick";
  // The clock goes from 66 to 166 while the tick was due at 99. That is 67 ms late, more than a
  // period, so the beat restarts from 166 and the next tick is due at 199.
  advance(100);  // more than a period late: once, no burst
  EXPECT_EQ(ticks, 3);
  advance(0);
  EXPECT_EQ(ticks, 3);
  advance(32);
  EXPECT_EQ(ticks, 3);
  advance(1);
  EXPECT_EQ(ticks, 4) << "a period after the late tick";
  t->forget();
}

// Both timers are due in the same pump, and one callback stops its own timer and releases the
// other. The loop must cope with its timers changing while it runs them. Whether b ticks before a
// is left open, hence at most one tick.
TEST_F(Loop, TimerMayStopOrReleaseTimersFromItsCallback) {
  int aTicks = 0, bTicks = 0;
  Timer* b = new Timer([&](Timer*) { ++bTicks; }, 10);
  Timer* a = new Timer(
      [&](Timer* self) {
        ++aTicks;
        self->stop();
        if (b) {
          b->forget();
          b = nullptr;
        }
      },
      10);
  advance(10);
  advance(10);
  EXPECT_EQ(aTicks, 1);
  EXPECT_LE(bTicks, 1);
  a->forget();
}

TEST_F(Loop, TimerWithoutIntervalDoesNotRun) {
  Timer t0([](Timer*) {}, 0, false);
  EXPECT_FALSE(t0.start());
  EXPECT_EQ(PlatformTimer::create(nullptr, 33), nullptr);
}

TEST_F(Loop, PlatformTimerCallsBackOnTheLoop) {
  struct Counter : PlatformTimerCallback {
    void onTimer(PlatformTimer*) override { ++n; }
    int n = 0;
  } counter;
  PlatformTimer* t = PlatformTimer::create(&counter, 33);
  ASSERT_NE(t, nullptr);
  advance(33);
  advance(33);
  EXPECT_EQ(counter.n, 2);
  // Released before counter goes out of scope, since the timer calls back into it.
  t->forget();
  advance(33);
  EXPECT_EQ(counter.n, 2);
}

namespace {
struct Recorder : Dependent {
  void update(Updatable* changed, int32_t message) override { messages.push_back(message); }
  std::vector<int32_t> messages;
};
}  // namespace

TEST(DeferredUpdates, DeliveredOnlyWhenAskedAndOncePerMessage) {
  auto* object = new Updatable();
  Recorder r;
  object->addDependent(&r);
  object->deferUpdate(1);
  object->deferUpdate(1);
  // The second message 1 merges with the one already waiting, while 2 is a message of its own, so
  // two deliveries follow in the order they were queued.
  object->deferUpdate(2);
  EXPECT_TRUE(r.messages.empty());
  UpdateHandler::instance().triggerDeferedUpdates();
  EXPECT_EQ(r.messages, (std::vector<int32_t>{1, 2}));
  UpdateHandler::instance().triggerDeferedUpdates();
  EXPECT_EQ(r.messages.size(), 2u);
  object->changed(3);
  EXPECT_EQ(r.messages.back(), 3) << "changed tells at once";
  object->forget();
}

TEST(DeferredUpdates, DestroyedObjectsAreSkippedAndNewUpdatesWait) {
  auto* gone = new Updatable();
  auto* stays = new Updatable();
  struct Chain : Dependent {
    Updatable* toKill = nullptr;
    Updatable* requeue = nullptr;
    int calls = 0;
    void update(Updatable* changed, int32_t) override {
      ++calls;
      if (toKill) {
        toKill->forget();
        toKill = nullptr;
      }
      if (requeue) changed->deferUpdate(9);  // queued for the next delivery, not this one
    }
  } chain;
  // One dependent watches both objects, so a delivery for the destroyed one would show up as an
  // extra call.
  stays->addDependent(&chain);
  gone->addDependent(&chain);
  chain.toKill = gone;
  chain.requeue = stays;
  // The order matters: stays is delivered first and its update releases gone, whose message is
  // still waiting. That message is dropped, which leaves one call, and the requeued 9 is the one
  // message pending.
  stays->deferUpdate(1);
  gone->deferUpdate(1);
  UpdateHandler::instance().triggerDeferedUpdates();
  EXPECT_EQ(chain.calls, 1);
  EXPECT_EQ(UpdateHandler::instance().getNbPending(), 1);
  // Without this, the next delivery would queue yet another message and leave it in the shared
  // handler.
  chain.requeue = nullptr;
  UpdateHandler::instance().triggerDeferedUpdates(stays);
  EXPECT_EQ(chain.calls, 2);
  stays->forget();
}

TEST(DeferredUpdates, TypeNamesAnswerForTheirOwnClassAndTheBase) {
  struct Handler : Updatable {
    const char* getClassName() const override { return "Handler"; }
  };
  auto* h = new Handler();
  EXPECT_TRUE(h->isTypeOf("Handler"));
  EXPECT_TRUE(h->isTypeOf("Updatable", true));
  // With false, just the object's own class name matches. With true or no second argument, the
  // base class's name counts as well.
  EXPECT_FALSE(h->isTypeOf("Updatable", false));
  EXPECT_FALSE(h->isTypeOf("Other"));
  h->forget();
}
