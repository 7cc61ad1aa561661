// The V1 wrapper's life: opening the product editor in a frame of its panel,
// closing and reopening, and the engine operations with and without a frame.
#include <gtest/gtest.h>

#include "CKRVEngineViewRegistry.h"
#include "CKRVViewContainerWrapper.h"
#include "EditorProbes.h"
#include "GuiProbes.h"
#include "KRVAnimKnob.h"
#include "KRVBitmap.h"
#include "KRVViewContainer.h"
#include "TkControl.h"

using Halcyra::CKRVEngineViewRegistry;

namespace {

// Records the resizes that reach it through the virtual table.
class ResizeRecorder : public RecordingWrapper {
 public:
  // The base is called first and keeps the request while a batch is open. Ending the batch comes
  // back through this virtual method with the flag already cleared, so just the size that is
  // really applied gets recorded.
  void resizeEditor(int32_t width, int32_t height) override {
    RecordingWrapper::resizeEditor(width, height);
    if (!resizeBatchOpen) applied.push_back({width, height});
  }
  std::vector<std::pair<int32_t, int32_t>> applied;
};

}  // namespace

// A wrapper can be opened and closed repeatedly: each close removes the frame, clears the editor's
// control pointers and leaves no container handle, while the product editor object itself lives
// on.
TEST(EditorWrapperV1, OpensThePanelInAFrameOfItsSizeAndClosesAnyNumberOfTimes) {
  RecordingWrapper wrapper;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(wrapper.openHeadless());
    Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getViewSize(), (krvtk::Rect{0, 0, 240, 160}));
    const krvtk::Color background = frame->getBackgroundColor();
    EXPECT_EQ((std::vector<int>{background.red, background.green, background.blue, background.alpha}),
              (std::vector<int>{30, 30, 30, 255}));
    ASSERT_NE(wrapper.getRootContainer(), nullptr);
    EXPECT_EQ(wrapper.getRootContainer()->getViewSize(), (krvtk::Rect{0, 0, 240, 160}));
    EXPECT_EQ(wrapper.getViewRect().right, 240);
    // Still valid after the close below, because the wrapper keeps the same product editor from
    // one opening to the next; this is why its log can be counted over all rounds.
    TestEditionEditor* editor = wrapper.editor();
    ASSERT_NE(editor->knob, nullptr);
    EXPECT_TRUE(wrapper.hasViewContainer(editor->container, false));
    EXPECT_TRUE(editor->container->containsControl(editor->knob, false));
    wrapper.close();
    EXPECT_EQ(wrapper.getKRVFrame(), nullptr);
    EXPECT_EQ(editor->knob, nullptr);
    EXPECT_EQ(CKRVEngineViewRegistry::handleCount(&wrapper), 0u) << "the panel's container handle went with it";
  }
  const std::vector<std::string>& log = wrapper.editor()->log;
  EXPECT_EQ(std::count(log.begin(), log.end(), "open"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "close"), 3);
  // Nothing is open here, yet the product editor's close runs once more, so an editor's close must
  // cope with being called twice.
  wrapper.close();
  EXPECT_EQ(std::count(log.begin(), log.end(), "close"), 4) << "a closed editor's close is harmless";
}

// A second open does not stack a panel on the first: the log shows a close between the two opens,
// and a single handle is left.
TEST(EditorWrapperV1, OpeningAnOpenEditorClosesItFirst) {
  RecordingWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  ASSERT_TRUE(wrapper.openHeadless());
  EXPECT_EQ(wrapper.editor()->log, (std::vector<std::string>{"open", "close", "open"}));
  EXPECT_EQ(CKRVEngineViewRegistry::handleCount(&wrapper), 1u) << "only the new panel's container";
}

// Before an open, calls that need the frame do nothing or give a neutral answer: a null container,
// the position (-1, -1), no buttons and a zoom of 1.
TEST(EditorWrapperV1, FrameOperationsWaitForAnOpenFrame) {
  RecordingWrapper wrapper;
  EXPECT_EQ(wrapper.createViewContainer({0, 0, 10, 10}), nullptr);
  wrapper.addViewContainer(nullptr);
  wrapper.setBackgroundBitmapId(100);
  wrapper.invalidate();
  EXPECT_FALSE(wrapper.hasViewContainer(nullptr, true));
  KRVPoint where;
  wrapper.getMousePosition(&where);
  EXPECT_EQ(where.x, -1);
  EXPECT_EQ(where.y, -1) << "before the first idle tick";
  // Filled with bits beforehand, so the 0 read back shows that the call wrote it. The call returns
  // the pointer it was given, which is why null gives null.
  uint32_t buttons = 0xffff;
  EXPECT_EQ(*wrapper.getButtonState(&buttons), 0u);
  EXPECT_EQ(wrapper.getButtonState(nullptr), nullptr);
  EXPECT_DOUBLE_EQ(wrapper.getZoom(), 1.0);
  wrapper.idle();  // no frame: nothing happens
  EXPECT_EQ(wrapper.editor()->idleTicks, 0);
}

// The second argument of hasViewContainer chooses whether deeper levels are searched: the inner
// container sits inside the outer one and is found only with true. Removing a container merely
// detaches it together with what it holds, so it can be added again.
TEST(EditorWrapperV1, ContainersAttachToThePanelDirectlyOrDeeper) {
  RecordingWrapper wrapper;
  ASSERT_TRUE(wrapper.openHeadless());
  KRVViewContainer* outer = wrapper.createViewContainer({0, 0, 100, 100});
  KRVViewContainer* inner = wrapper.createViewContainer({10, 10, 50, 50});
  ASSERT_NE(outer, nullptr);
  EXPECT_FALSE(outer->isAttached());
  EXPECT_EQ(outer->getEngine(), &wrapper);
  wrapper.addViewContainer(outer);
  outer->addSubContainer(inner);
  EXPECT_TRUE(outer->isAttached());
  EXPECT_TRUE(wrapper.hasViewContainer(outer, false));
  EXPECT_TRUE(wrapper.hasViewContainer(outer, true));
  EXPECT_FALSE(wrapper.hasViewContainer(inner, false));
  EXPECT_TRUE(wrapper.hasViewContainer(inner, true));
  wrapper.removeViewContainer(outer);
  EXPECT_FALSE(wrapper.hasViewContainer(outer, true));
  wrapper.addViewContainer(outer);
  EXPECT_TRUE(wrapper.hasViewContainer(inner, true)) << "detached, not destroyed";
}

// A kind other than 0 gives null, but an unknown id does not: it gives an image of 200 x 175. The
// bitmap is not reference counted for its caller, so forget never frees it and delete has to.
TEST(EditorWrapperV1, BitmapsAreMadeForKindZeroOnlyAndBelongToTheCaller) {
  RecordingWrapper wrapper;
  EXPECT_EQ(wrapper.createBitmap(101, 1), nullptr);
  EXPECT_EQ(wrapper.createBitmap(101, -1), nullptr);
  KRVBitmap* strip = wrapper.createBitmap(101, 0);
  KRVBitmap* missing = wrapper.createBitmap(4711, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(missing, nullptr);
  for (int i = 0; i < 5; ++i) strip->forget();
  // Three frames of 8 stored pixels are 24 pixels high, which is 12 at half size.
  EXPECT_DOUBLE_EQ(strip->getHeight(), 12) << "alive through any number of forgets";
  EXPECT_DOUBLE_EQ(missing->getWidth(), 200) << "an id the table lacks gives the empty image";
  EXPECT_DOUBLE_EQ(missing->getHeight(), 175);
  delete strip;
  delete missing;
}

// While a batch is open each request replaces the one before, and the last is judged only when the
// batch ends. After {300, 200} and {0, 100} nothing is applied, because the earlier good size is
// already forgotten. Negative sides lose their sign first, so {-300, -200} applies as 300 x 200.
TEST(EditorWrapperV1, AResizeBatchAppliesOnlyItsLastRequestWithBothSidesAboveZero) {
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> requests;
    std::vector<std::pair<int32_t, int32_t>> applied;
  } cases[] = {
      {"three requests", {{300, 200}, {310, 210}, {320, 220}}, {{320, 220}}},
      {"no request", {}, {}},
      {"only height 0", {{300, 0}}, {}},
      {"negative sides are normalised", {{-300, -200}}, {{300, 200}}},
      {"a bad last request wins", {{300, 200}, {0, 100}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResizeRecorder wrapper;
    wrapper.batchResize(true);
    for (const auto& [w, h] : c.requests) wrapper.resizeEditor(w, h);
    EXPECT_TRUE(wrapper.applied.empty());
    wrapper.batchResize(false);
    EXPECT_EQ(wrapper.applied, c.applied);
  }
}

// Deleting an open wrapper has to do the work of a close. The added control sits in the panel's
// container, so the live count falls from 1 to 0 only if the whole chain down to the controls is
// destroyed.
TEST(EditorWrapperV1, AWrapperDestroyedWhileOpenTakesItsPanelWithIt) {
  auto* wrapper = new RecordingWrapper;
  ASSERT_TRUE(wrapper->openHeadless());
  wrapper->editor()->container->addControl(new ProbeControl({0, 0, 5, 5}, 7));
  ASSERT_EQ(ProbeControl::alive, 1);
  delete wrapper;
  EXPECT_EQ(ProbeControl::alive, 0);
}

TEST(EditorWrapperV1, WithoutAProductEditorNothingOpens) {
  class Panelless : public RecordingWrapper {
   public:
    // The base has already made a product editor, so it is deleted here; the pointer is set to
    // null so that nothing uses or deletes it again.
    Panelless() {
      delete productEditor;
      productEditor = nullptr;
    }
  } wrapper;
  EXPECT_FALSE(wrapper.openHeadless());
  EXPECT_EQ(wrapper.getKRVFrame(), nullptr);
  EXPECT_EQ(wrapper.getEditor(), nullptr);
  // With no editor to pass them to, the later calls must simply return. They run after the failed
  // open, so they also cover the state it leaves behind.
  wrapper.setParameterFromHost(0, 0.5);
  wrapper.idle();
  wrapper.close();
}
