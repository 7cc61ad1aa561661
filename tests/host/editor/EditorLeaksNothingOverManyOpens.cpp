// Two hundred times the host hands the editor a window and takes it away
// again, with the browser opened on every tenth open and the editor woken in
// between; under LeakSanitizer nothing of it may stay behind. The GUI object
// itself is made and destroyed twenty times, open and closed.
#include "EditorHostFixture.h"
#include "KRVPresetBarEditor.h"
#include "PresetBarNameControl.h"

namespace {

using EditorCycles = EditorHost;

TEST_F(EditorCycles, TwoHundredOpensAndClosesThroughTheHostLeaveNothingBehind) {
  for (int cycle = 0; cycle < 200; ++cycle) {
    ASSERT_TRUE(openEditor()) << cycle;
    if (cycle % 10 == 0) {
      const KRVPoint name = centreInView(editor().getNameField());
      view.click(float(name.x), float(name.y));
      wake();
      ASSERT_TRUE(editor().isBrowserOpen()) << cycle;
    }
    instance->setMeter(3, 0.5f);
    wake();
    ASSERT_EQ(instance->detachView(), AAX_SUCCESS);
    ASSERT_EQ(editor().getKRVFrame(), nullptr);
  }
}

TEST_F(EditorCycles, GuiObjectsMadeAndDestroyedOpenOrClosedLeaveNothingBehind) {
  for (int cycle = 0; cycle < 20; ++cycle) {
    AAX_IEffectGUI* gui = KRV_AAX_GUI_WRAPPER::create();
    gui->Initialize(&instance->controller, instance->parameters());
    KRVHostHeadlessView other;
    if (cycle % 2 == 0) {
      AAX_Point size{0, 0};
      gui->GetViewSize(&size);
      other.resize(int32_t(size.horz), int32_t(size.vert));
      gui->SetViewContainer(&other);
      gui->TimerWakeup();
    }
    if (cycle % 4 == 0) gui->Uninitialize();
    delete gui;
    EXPECT_EQ(controllerWrapper().editor, nullptr) << cycle;
  }
}

}  // namespace
