// Many lives of the test editor, each with every kind of gesture and a few
// idle ticks; LeakSanitizer (the sanitizer build) checks that nothing of a
// frame, a panel, a control or a container handle outlives its close.
#include <gtest/gtest.h>

#include "CKRVEngineViewRegistry.h"
#include "EditorProbes.h"
#include "KRVCustomControl.h"
#include "KRVViewContainer.h"
#include "TkRunLoop.h"

namespace {

using Editor = TestEditionEditor;

void workThePanel(RecordingWrapper& w) {
  const KRVPoint knob = centreOf(Editor::kKnobRect);
  w.press(knob);
  w.move({knob.x + 20, knob.y - 10});
  w.release({knob.x + 20, knob.y - 10});
  w.wheel(centreOf(Editor::kSwitchRect), 1.0f);
  w.press(centreOf(Editor::kButtonRect));
  w.release(centreOf(Editor::kButtonRect));
  w.press(centreOf(Editor::kKickRect));
  w.release(centreOf(Editor::kKickRect));
  w.press(centreOf(Editor::kFieldRect));
  w.getKRVFrame()->platformKeyDown({'7', krvtk::VirtualKey::kNone, 0});
  w.setParameterFromHost(Editor::kFieldTag, 0.3);
  // A container taken out of the panel, and one never attached.
  KRVViewContainer* spare = w.createViewContainer({0, 0, 20, 20});
  w.addViewContainer(spare);
  w.removeViewContainer(spare);
  w.createViewContainer({0, 0, 5, 5});
  w.editor()->container->removeControl(w.editor()->custom);
  for (int i = 0; i < 50; ++i) w.idle();  // a tooltip over the knob
}

}  // namespace

TEST(EditorLifetime, ManyOpenAndCloseCyclesLeaveNothingBehind) {
  const int32_t timers = krvtk::RunLoop::get().getNbTimers();
  RecordingWrapper kept;  // one wrapper reopened again and again
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(kept.openHeadless());
    workThePanel(kept);
    kept.close();
    ASSERT_EQ(Halcyra::CKRVEngineViewRegistry::handleCount(&kept), 0u);
    ASSERT_EQ(Halcyra::CKRVEngineViewRegistry::parkedCount(&kept), 0u);
  }
  for (int round = 0; round < 30; ++round) {
    ListedWrapper fresh;  // and wrappers that go while open
    ASSERT_TRUE(fresh.openHeadless());
    workThePanel(fresh);
  }
  EXPECT_EQ(gOpenEditors.size(), 0);
  EXPECT_EQ(krvtk::RunLoop::get().getNbTimers(), timers);
}
