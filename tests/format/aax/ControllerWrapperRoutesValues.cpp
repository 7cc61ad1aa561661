/*
 * Sends values through the controller wrapper's two entrances, setParameter and
 * setParameterFromEditor, and checks where each one ends up: host parameter, values cache, pending
 * queue, undo ring, editor link or product controller. The index picks the road: slots below
 * kKRVHostParameterCount go to the host, the ones from there up to kKRVParameterCount are queued
 * for the engine, and tags and the zoom setting are never queued. The batch tests pin how many
 * host echoes a batch waits for, since undo records nothing while one is open.
 */
#include <vector>

#include "KRVParameterTables.h"
#include "KRVPresetState.h"
#include "KRVTickCounter.h"
#include "RecordingProductController.h"
#include "TestEditionHost.h"

namespace {

class FakeEditor : public KRV_AAX_EditorLink {
 public:
  void setParameterFromHost(int32_t index, double value) override { pushed.push_back({index, value}); }
  void presetModifiedChanged() override { ++modifiedChanges; }
  void controllerWrapperGone() override { ++gone; }
  std::vector<TestEngineCall> pushed;
  int gone = 0;
  int modifiedChanges = 0;
};

constexpr int32_t kQueued = kKRVHostParameterCount + 4;  // a slot between H and N

}  // namespace

class ControllerWrapperRoutesValues : public TestEditionHost {
 protected:
  void SetUp() override {
    TestEditionHost::SetUp();
    instance = makeInstance();
    w = &parametersOf(*instance).controller;
    w->setEditor(&editor);
  }
  // Members are destroyed in reverse order, so editor goes before instance. A link left in place
  // would have the dying wrapper call controllerWrapperGone on a destroyed editor. w is null when
  // a test has already dropped the instance.
  void TearDown() override {
    if (w) w->clearEditor(&editor);
  }
  // A position in the undo ring, not a total: it wraps, so one new step reads as (before + 1) &
  // kKRVUndoRingMask.
  int32_t undoSteps() const { return w->presetState->ringNewest; }

  std::unique_ptr<KRVHostInstance> instance;
  KRV_AAX_ControllerWrapper* w = nullptr;
  FakeEditor editor;
};

TEST_F(ControllerWrapperRoutesValues, PseudoParametersAreEchoedButNeverCached) {
  const double valuesBefore = w->values[0];
  w->setParameter(kTagStateTag, 7.0);
  ASSERT_EQ(editor.pushed.size(), 1u);
  EXPECT_EQ(editor.pushed[0].index, kTagStateTag);
  EXPECT_EQ(editor.pushed[0].value, 7.0);
  EXPECT_FALSE(w->isPendingDirty());
  EXPECT_EQ(w->values[0], valuesBefore);

  w->setParameter(kKRVZoomSettingNumber, 0.15);
  EXPECT_EQ(editor.pushed.size(), 1u) << "the zoom setting is never echoed";
}

TEST_F(ControllerWrapperRoutesValues, AHostSlotGoesToTheHostLimitedAndToUndoUnlimited) {
  const int32_t before = undoSteps();
  // 1.4 ends up in three places: the host parameter holds 1.0, the wrapper's cache keeps 1.4, and
  // the working record holds 1.0.
  w->setParameter(3, 1.4);
  EXPECT_EQ(instance->value(gParameterIds[3]), 1.0);
  EXPECT_EQ(w->values[3], 1.4);
  EXPECT_EQ(undoSteps(), (before + 1) & kKRVUndoRingMask);
  EXPECT_FLOAT_EQ(w->presetState->activeWorking->values[3], 1.0f) << "the preset state limits it itself";
  EXPECT_FALSE(w->isPendingDirty()) << "host slots travel through the ports";
  EXPECT_TRUE(editor.pushed.empty()) << "host slots reach the editor with the host's echo";
}

TEST_F(ControllerWrapperRoutesValues, AQueuedSlotIsRememberedQueuedAndEchoed) {
  w->setParameter(kQueued, 0.25);
  EXPECT_EQ(w->values[kQueued], 0.25);
  EXPECT_EQ(w->pending[kQueued], 0.25);
  EXPECT_TRUE(w->isPendingDirty());
  ASSERT_EQ(editor.pushed.size(), 1u);
  EXPECT_EQ(editor.pushed[0].index, kQueued);
}

TEST_F(ControllerWrapperRoutesValues, AHostSlotWithoutTheStoredBitIsNotRecorded) {
  const int32_t before = undoSteps();
  w->setParameter(5, 0.9);  // slot 5: host kind only
  // The host side keeps float precision, so 0.9 comes back as double(0.9f) and is compared as a
  // float.
  EXPECT_FLOAT_EQ(float(instance->value(gParameterIds[5])), 0.9f);
  EXPECT_EQ(undoSteps(), before);
}

// The host's three calls come first; the editor hears of the modified flag
// only once the preset state holds it, and only when it flipped.
TEST_F(ControllerWrapperRoutesValues, TheEditorHearsEachFlipOfTheModifiedFlagAfterTheHostCalls) {
  const float loaded = w->presetState->activeLoaded->values[3];
  // Taking the far side keeps other at least 0.4 away from loaded, so their midpoint differs from
  // both. With loaded at 0.2 the pushes are 0.9 (flag goes up, one call), 0.55 (still modified, no
  // call) and 0.2 (flag goes down, second call).
  const double other = loaded < 0.5f ? 0.9 : 0.1;
  const struct {
    double value;
    bool modified;
    int heard;
  } cases[] = {{other, true, 1}, {(other + loaded) / 2, true, 1}, {loaded, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    instance->automation.requests.clear();
    w->setParameterFromEditor(3, c.value);
    EXPECT_EQ(instance->automation.requests.size(), 3u) << "touch, set, release";
    EXPECT_EQ(w->presetState->isActiveModified(), c.modified);
    EXPECT_EQ(editor.modifiedChanges, c.heard);
  }
}

TEST_F(ControllerWrapperRoutesValues, EditorPushesOfOtherIndicesGoToTheEngineQueueOrOnlyBackToTheEditor) {
  w->setParameterFromEditor(kKRVParameterCount + 60, 1.0);  // a notification
  w->setParameterFromEditor(kKRVZoomSettingNumber, 0.2);    // this road echoes the zoom too
  w->setParameterFromEditor(kQueued, 0.6);
  w->setParameterFromEditor(-3, 1.0);  // only the product controller hears it
  ASSERT_EQ(editor.pushed.size(), 3u);
  EXPECT_EQ(editor.pushed[0].index, kKRVParameterCount + 60);
  EXPECT_EQ(editor.pushed[1].index, kKRVZoomSettingNumber);
  EXPECT_EQ(editor.pushed[2].index, kQueued);
  EXPECT_EQ(w->pending[kQueued], 0.6);
  EXPECT_EQ(w->values[kQueued], 0.6);
  // An empty queue entry reads -1.0, outside 0..1, so a queued 0.0 can be told from nothing
  // queued. The loop shows that the notification, the zoom and index -3 left no entry behind.
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) {
    if (i != kQueued) {
      EXPECT_EQ(w->pending[i], -1.0) << i;
    }
  }
}

TEST_F(ControllerWrapperRoutesValues, AnEditorBatchWithoutExpectedEchoesClosesAtItsEnd) {
  w->setParameterFromEditor(kTagBatchBegin, 1.0);
  EXPECT_EQ(w->batchActive, 1);
  w->setParameterFromEditor(1, 0.42);
  // One push expects 1 - 1 = 0 echoes, so the end tag has nothing to wait for and closes the batch
  // at once.
  w->setParameterFromEditor(kTagBatchEnd, 1.0);
  EXPECT_EQ(w->batchEchoExpected, 0);
  EXPECT_EQ(w->batchActive, 0) << "an open batch would silence undo for good";
  const int32_t before = undoSteps();
  w->setParameterFromEditor(1, 0.9);
  EXPECT_EQ(undoSteps(), (before + 1) & kKRVUndoRingMask);
}

TEST_F(ControllerWrapperRoutesValues, ExpectedHostEchoesAreBracketedAsOneBatch) {
  w->batchActive = 1;
  // Two expected echoes stand for a batch of three pushes. The three edits below use it up, and
  // even the last one, which closes the batch, leaves no undo step.
  w->batchEchoExpected = 2;
  const int32_t before = undoSteps();
  for (int32_t slot = 0; slot < 3; ++slot) {
    instance->edit(gParameterIds[slot], 0.3 + 0.1 * slot);
    EXPECT_EQ(undoSteps(), before) << "echoes inside the batch are not recorded";
  }
  EXPECT_EQ(w->batchEchoExpected, 0);
  EXPECT_EQ(w->batchActive, 0);
  ASSERT_GE(editor.pushed.size(), 2u);
  EXPECT_EQ(editor.pushed.front().index, kTagBatchBegin);
  EXPECT_EQ(editor.pushed.back().index, kTagBatchEnd);
}

TEST_F(ControllerWrapperRoutesValues, TheEditorLinkIsClearedOnBothSides) {
  FakeEditor other;
  w->clearEditor(&other);
  EXPECT_EQ(w->editor, &editor) << "only the editor that holds the link drops it";
  instance.reset();
  // The wrapper went with the instance, so w would dangle; null makes TearDown skip it.
  w = nullptr;
  EXPECT_EQ(editor.gone, 1) << "the editor hears that the instance went";
}

TEST_F(ControllerWrapperRoutesValues, TheProductControllerHearsEveryIndexButNotItsOwnNestedCalls) {
  delete w->parametersController;
  auto* product = new RecordingProductController();
  product->owner = w;
  w->parametersController = product;
  product->reenterOn = kQueued;
  product->reenterIndex = kQueued + 1;
  product->reenterValue = 0.75;

  w->setParameter(kTagStateTag, 7.0);
  w->setParameter(kKRVZoomSettingNumber, 0.2);  // not echoed, but the product controller hears it
  w->setParameter(kQueued, 0.25);               // calls back into the wrapper from parameterChanged
  w->setParameter(-4, 1.0);
  // Five calls enter the wrapper but four are listed: the nested one for kQueued + 1 is not handed
  // back to the product controller, though it is still cached and queued.
  const std::vector<int32_t> heard = {kTagStateTag, kKRVZoomSettingNumber, kQueued, -4};
  ASSERT_EQ(product->heard.size(), heard.size());
  for (size_t k = 0; k < heard.size(); ++k) EXPECT_EQ(product->heard[k].index, heard[k]) << k;
  EXPECT_EQ(product->heard[0].value, 7.0);
  EXPECT_EQ(w->pending[kQueued + 1], 0.75) << "the nested value still takes the rest of the road";
  EXPECT_EQ(w->values[kQueued + 1], 0.75);
  EXPECT_EQ(w->forwardGuard, 0);
}

TEST_F(ControllerWrapperRoutesValues, AnEditorBatchExpectsOneEchoFewerThanItsPushes) {
  struct Case {
    int pushes;
    int32_t expected;
    uint8_t active;
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {4, 3, 1}};
  for (const Case& c : cases) {
    // The cases with two and four pushes end with the batch still open, so without this reset
    // their state would run into the next case.
    w->batchActive = 0;
    w->batchEchoExpected = 0;
    w->setParameterFromEditor(kTagBatchBegin, 1.0);
    for (int k = 0; k < c.pushes; ++k) w->setParameterFromEditor(kQueued, 0.1 * k);
    w->setParameterFromEditor(kTagBatchEnd, 1.0);
    EXPECT_EQ(w->batchEchoExpected, c.expected) << c.pushes << " pushes";
    EXPECT_EQ(w->batchActive, c.active) << c.pushes << " pushes";
    EXPECT_EQ(w->batchCounting, 0);
    EXPECT_EQ(w->batchCount, -1);
  }
}

// A synchronous host echoes each pushed host value while the editor's batch
// is still open; the batch then has nothing left to wait for at its end.
TEST_F(ControllerWrapperRoutesValues, AnEditorBatchWhoseEchoesCameFirstClosesAtItsEnd) {
  uint32_t now = 1000;
  // The lambda reads the local now by reference, so the source has to be removed before the test
  // returns. An ASSERT in the loop could return early and skip that.
  krvSetTickSource([&now] { return now; });
  for (const int pushes : {2, 3}) {
    SCOPED_TRACE(pushes);
    now += 1000;
    w->setParameterFromEditor(kTagBatchBegin, 1.0);
    // The last term makes the second pass send new values: 0.22 and 0.32 with two pushes, then
    // 0.23, 0.33 and 0.43 with three.
    for (int32_t slot = 0; slot < pushes; ++slot) w->setParameterFromEditor(slot, 0.2 + 0.1 * slot + 0.01 * pushes);
    w->setParameterFromEditor(kTagBatchEnd, 1.0);
    EXPECT_EQ(w->batchActive, 0) << "an open batch would silence undo for good";
    EXPECT_EQ(w->batchEchoExpected, 0);
    const int32_t before = undoSteps();
    instance->edit(gParameterIds[4], 0.15 * pushes);
    EXPECT_EQ(undoSteps(), (before + 1) & kKRVUndoRingMask) << "the next host edit is recorded again";
  }
  krvSetTickSource(nullptr);
}
