/*
 * Checks how container wrappers hold controls, sub-containers and backgrounds, and what is
 * released when. A wrapper is a handle: deleting it leaves a view that sits in a parent alone,
 * while a view that was never attached goes with its handle, together with what it contains.
 * Controls are counted through ProbeControl::alive, and the registry counts the handles and parked
 * views of an engine. An editor's life ends by closing the frame first and then calling releaseAll
 * for the engine.
 */
#include <gtest/gtest.h>

#include "CKRVBitmapWrapper.h"
#include "CKRVEngineViewRegistry.h"
#include "GuiProbes.h"

namespace {

using Halcyra::CKRVEngineViewRegistry;
using Halcyra::CKRVViewContainerWrapper;

TEST(ViewContainer, RemovedControlComesBackWithItsViewTagAndValue) {
  EditorProbe editor;
  auto* knob = new ProbeControl({0, 0, 40, 40}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  knob->setTag(9);
  knob->setValue(0.75);
  KRVEngineView* view = knob->getEngineView();
  // Taken while the knob exists, so an equal count at the end means it was neither destroyed nor
  // replaced on the way.
  const int alive = ProbeControl::alive;

  EXPECT_TRUE(editor.container->removeControl(knob));
  EXPECT_EQ(knob->getContainer(), nullptr);
  EXPECT_FALSE(editor.container->containsControl(knob, false));
  EXPECT_TRUE(editor.container->addControl(knob));

  EXPECT_EQ(knob->getEngineView(), view);
  EXPECT_EQ(view->getTag(), 9);
  EXPECT_FLOAT_EQ(dynamic_cast<krvtk::Control*>(EditorProbe::viewOf(knob))->getValue(), 0.75f);
  EXPECT_EQ(ProbeControl::alive, alive);
  // Putting the control back takes its view out of the registry's parked ones.
  EXPECT_EQ(CKRVEngineViewRegistry::parkedCount(&editor.engine), 0u);
}

TEST(ViewContainer, ControlIsNeverInTwoContainers) {
  EditorProbe editor;
  auto* other = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 50, 50}, &editor.listener);
  auto* knob = new ProbeControl({0, 0, 40, 40}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);

  EXPECT_FALSE(other->addControl(knob));
  // Adding a control again to the container that already holds it is refused as well.
  EXPECT_FALSE(editor.container->addControl(knob));
  EXPECT_EQ(knob->getContainer(), editor.container);
  // A container that does not hold the control answers false and leaves its membership alone.
  EXPECT_FALSE(other->removeControl(knob));
  EXPECT_EQ(knob->getContainer(), editor.container);
  EXPECT_EQ(editor.container->getContainer()->getNbViews(), 1);
  delete other;
}

TEST(ViewContainer, SubContainerIsNeverInTwoParents) {
  EditorProbe editor;
  auto* a = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 50, 50}, &editor.listener);
  auto* b = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 50, 50}, &editor.listener);
  EXPECT_TRUE(editor.container->addSubContainer(a));
  EXPECT_FALSE(b->addSubContainer(a));
  EXPECT_FALSE(editor.container->addSubContainer(a));
  // A container cannot become its own child, which would close a loop in the view tree.
  EXPECT_FALSE(a->addSubContainer(a));
  EXPECT_FALSE(editor.container->addSubContainer(nullptr));
  // Leaving the first parent is what frees a for the second one.
  EXPECT_TRUE(editor.container->removeSubContainer(a));
  EXPECT_TRUE(b->addSubContainer(a));
  delete a;
  delete b;
}

TEST(ViewContainer, ControlWithoutViewKindIsAcceptedButNotShown) {
  EditorProbe editor;
  auto* hidden = new ProbeControl({0, 0, 40, 40}, 3, kKRVViewKindNone);
  EXPECT_TRUE(editor.container->addControl(hidden));
  EXPECT_EQ(hidden->getContainer(), editor.container);
  EXPECT_EQ(editor.container->getContainer()->getNbViews(), 0);
  // There is no view to take out, hence false, but the link from the control to its container is
  // still cleared.
  EXPECT_FALSE(editor.container->removeControl(hidden));
  EXPECT_EQ(hidden->getContainer(), nullptr);
  // Without a view nothing else owns the control, so the test deletes it.
  delete hidden;
}

TEST(ViewContainer, DeletingAnAttachedHandleLeavesTheViewOnScreen) {
  EditorProbe editor;
  auto* plate = new CKRVViewContainerWrapper(&editor.engine, {10, 10, 30, 30}, &editor.listener);
  plate->setBackgroundColor({0, 0, 255, 255});
  editor.container->addSubContainer(plate);
  delete plate;
  // The plate's blue is still painted: the parent holds the view, and only the handle is gone.
  EXPECT_EQ(editor.frame.pixel(20, 20).blue, 255);
}

TEST(ViewContainer, HandleOfAViewNeverAttachedReleasesItWithItsControls) {
  EditorProbe editor;
  const int alive = ProbeControl::alive;
  auto* loose = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 50, 50}, &editor.listener);
  auto* inner = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 50, 50}, &editor.listener);
  loose->addSubContainer(inner);
  inner->addControl(new ProbeControl({0, 0, 10, 10}, 1, kKRVViewKindAnimKnob));
  loose->addControl(new ProbeControl({0, 0, 10, 10}, 2, kKRVViewKindAnimKnob));
  EXPECT_EQ(ProbeControl::alive, alive + 2);
  // The inner view is held by loose, so its control survives the handle. Both controls go when
  // loose, which has no parent, is deleted.
  delete inner;  // still inside loose
  EXPECT_EQ(ProbeControl::alive, alive + 2);
  delete loose;
  EXPECT_EQ(ProbeControl::alive, alive);
}

TEST(ViewContainer, BackgroundByIdIsHeldOnlyByTheView) {
  EditorProbe editor;
  editor.container->setBackgroundBitmapId(100);
  krvtk::Bitmap* first = editor.container->getContainer()->getBackground();
  ASSERT_NE(first, nullptr);
  // The view holds the only reference; the container wrapper keeps none for itself.
  EXPECT_EQ(first->getNbReference(), 1);
  // This reference also keeps the first bitmap's memory in use, so the new one cannot get the same
  // address and upset the comparison below.
  first->remember();  // ours, to see the view let it go
  editor.container->setBackgroundBitmapId(100);
  EXPECT_NE(editor.container->getContainer()->getBackground(), first);
  // The count went from 2 to 1: the view released its reference, and ours remains.
  EXPECT_EQ(first->getNbReference(), 1);
  first->forget();
}

TEST(ViewContainer, EmptyBitmapClearsTheBackground) {
  EditorProbe editor;
  Halcyra::CKRVBitmapWrapper plate(100), empty(Halcyra::CKRVBitmapWrapper::kNoImageId);
  editor.container->setBackgroundBitmap(&plate);
  EXPECT_EQ(editor.container->getContainer()->getBackground(), plate.getToolkitBitmap());
  // A wrapper without an image clears the background just as a null pointer does.
  editor.container->setBackgroundBitmap(&empty);
  EXPECT_EQ(editor.container->getContainer()->getBackground(), nullptr);
  editor.container->setBackgroundBitmap(&plate);
  editor.container->setBackgroundBitmap(nullptr);
  EXPECT_EQ(editor.container->getContainer()->getBackground(), nullptr);
}

TEST(ViewContainer, TagAtAPointLooksIntoSubContainersOnlyWhenDeep) {
  EditorProbe editor;
  editor.container->addControl(new ProbeControl({0, 0, 20, 20}, 5, kKRVViewKindAnimKnob));
  auto* panel = new CKRVViewContainerWrapper(&editor.engine, {100, 0, 200, 100}, &editor.listener);
  // Relative to the panel at (100, 0), so in the editor's coordinates this control covers x 110 to
  // 130 and y 10 to 30.
  panel->addControl(new ProbeControl({10, 10, 30, 30}, 8, kKRVViewKindAnimKnob));
  editor.container->addSubContainer(panel);

  struct Case {
    KRVPoint where;
    bool deep;
    int32_t tag;
  };
  // (120, 20) meets control 8 only in a deep search. (105, 5) lies in the panel but left of that
  // control and (50, 50) lies on no control, so both give -1.
  for (const Case& c : {Case{{10, 10}, false, 5}, Case{{50, 50}, true, -1}, Case{{120, 20}, false, -1},
                        Case{{120, 20}, true, 8}, Case{{105, 5}, true, -1}}) {
    EXPECT_EQ(editor.container->getTagAt(c.where, c.deep), c.tag) << c.where.x << "," << c.where.y << " " << c.deep;
  }
  delete panel;
}

TEST(ViewContainer, ContainmentLooksDownOnlyWhenDeep) {
  EditorProbe editor;
  auto* panel = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 100, 100}, &editor.listener);
  auto* group = new CKRVViewContainerWrapper(&editor.engine, {0, 0, 50, 50}, &editor.listener);
  auto* knob = new ProbeControl({0, 0, 10, 10}, 1, kKRVViewKindAnimKnob);
  auto* unshown = new ProbeControl({0, 0, 10, 10}, 1, kKRVViewKindAnimKnob);
  editor.container->addSubContainer(panel);
  panel->addSubContainer(group);
  // The knob now sits three levels down, in group inside panel inside the editor's container.
  group->addControl(knob);

  EXPECT_TRUE(editor.container->containsSubContainer(panel, false));
  EXPECT_FALSE(editor.container->containsSubContainer(group, false));
  EXPECT_TRUE(editor.container->containsSubContainer(group, true));
  EXPECT_FALSE(editor.container->containsControl(knob, false));
  EXPECT_TRUE(editor.container->containsControl(knob, true));
  EXPECT_FALSE(editor.container->containsControl(unshown, true));
  EXPECT_FALSE(editor.container->containsControl(nullptr, true));
  // This control was never added anywhere and has to be deleted here; the knob is left to the view
  // tree.
  delete unshown;
  delete panel;
  delete group;
}

TEST(ViewContainer, ContinuousRedrawKeepsContainersDirty) {
  EditorProbe editor;
  // Draw everything once, so the frame starts with nothing left to redraw.
  editor.frame->invalid();
  editor.frame->updateNow();
  EXPECT_FALSE(editor.frame->hasDirtyRegion());

  // The switch is set through one container but kept in a global, so the test has to turn it off
  // again before others run.
  editor.container->setContinuousRedraw(true);
  EXPECT_TRUE(Halcyra::gContinuousRedraw);
  // Each update paints the containers, and painting marks them dirty again, so the region is not
  // empty after any round.
  for (int update = 0; update < 3; ++update) {
    editor.frame->invalid();
    editor.frame->updateNow();
    EXPECT_TRUE(editor.frame->hasDirtyRegion()) << update;
  }
  editor.container->setContinuousRedraw(false);
  // The first update draws what the continuous mode left dirty; after the second, nothing has
  // marked itself again.
  editor.frame->updateNow();
  editor.frame->updateNow();
  EXPECT_FALSE(editor.frame->hasDirtyRegion());
}

// One editor life as the wrappers live it: containers on the panel and off
// it, controls shown, taken out and never put back, then the window closes.
void openAndCloseOnce(RecordingEngine& engine, RecordingListener& listener) {
  auto* frame = new krvtk::Frame({0, 0, 300, 200});
  frame->open(nullptr, krvtk::PlatformType::kHeadless);
  auto* panel = new CKRVViewContainerWrapper(&engine, {0, 0, 300, 200}, &listener);
  // Never attached to the frame, so closing the frame does not reach it or its two controls;
  // releaseAll has to.
  auto* popup = new CKRVViewContainerWrapper(&engine, {0, 0, 100, 100}, &listener);
  auto* group = new CKRVViewContainerWrapper(&engine, {0, 0, 100, 100}, &listener);
  panel->attachTo(frame);
  panel->addSubContainer(group);
  panel->setBackgroundBitmapId(100);
  auto* field = new ProbeTextControl({0, 0, 40, 20}, 1, kKRVViewKindTextEdit);
  panel->addControl(field);
  // The field leaves the panel and is not put back, so its view stays parked until releaseAll.
  panel->removeControl(field);  // a typed entry that ended
  group->addControl(new ProbeControl({0, 0, 10, 10}, 2, kKRVViewKindAnimKnob));
  popup->addControl(new ProbeControl({0, 0, 10, 10}, 3, kKRVViewKindCustom));
  popup->addControl(new ProbeControl({0, 0, 10, 10}, 4, kKRVViewKindOptionMenu));
  frame->updateNow();
  // Close: the frame releases what it holds, the registry what it does not.
  frame->close();
  CKRVEngineViewRegistry::releaseAll(&engine);
}

TEST(ViewContainer, OpeningAndClosingLeavesNothingBehind) {
  RecordingEngine engine;
  RecordingListener listener;
  const int alive = ProbeControl::alive;
  // The same engine serves every cycle, so anything one cycle left behind would add up in the
  // counts below.
  for (int cycle = 0; cycle < 50; ++cycle) openAndCloseOnce(engine, listener);
  EXPECT_EQ(ProbeControl::alive, alive);
  EXPECT_EQ(CKRVEngineViewRegistry::handleCount(&engine), 0u);
  EXPECT_EQ(CKRVEngineViewRegistry::parkedCount(&engine), 0u);
}

TEST(ViewContainer, ReleasingOneEngineLeavesTheOthersAlone) {
  RecordingEngine a, b;
  RecordingListener listener;
  auto* kept = new CKRVViewContainerWrapper(&b, {0, 0, 10, 10}, &listener);
  // The handle is not stored: the registry knows it under engine a, and releaseAll frees it.
  new CKRVViewContainerWrapper(&a, {0, 0, 10, 10}, &listener);
  CKRVEngineViewRegistry::releaseAll(&a);
  EXPECT_EQ(CKRVEngineViewRegistry::handleCount(&a), 0u);
  EXPECT_EQ(CKRVEngineViewRegistry::handleCount(&b), 1u);
  delete kept;
}

}  // namespace
