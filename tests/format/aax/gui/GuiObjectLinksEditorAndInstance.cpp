// The GUI object between the host and the editor: the size it answers
// before any view, notifications from the editor, the custom meters, close
// and reopen, the clicks it offers the host, the kinds of window it takes
// and the editor link it leaves behind when it goes.
#include "EditionPanel.h"
#include "EditorHostFixture.h"
#include "KRVBaseParametersController.h"
#include "KRVGuiCommandTag.h"
#include "PresetBarNameControl.h"

namespace {

// Hears what the binding tells the product controller.
class HearingController : public KRVBaseParametersController {
 public:
  void parameterChanged(int32_t index, double value) override { heard.push_back({index, value}); }
  // Answers with no state at all, a null pointer and size zero, since these tests only look at
  // parameterChanged.
  uint32_t getStateChunk(uint8_t** data) override {
    *data = nullptr;
    return 0;
  }
  void setStateChunk(const uint8_t*, uint32_t, const AAX_SPlugInChunk*) override {}
  void reservedHook() override {}
  std::vector<std::pair<int32_t, double>> heard;
};

// Height added to the panel's own 275, which gives the view height of 327.
constexpr float kBandHeight = 52;

class GuiObject : public EditorHost {
 protected:
  // The cast result is dereferenced unchecked, so call this only when an editor of this edition's
  // panel class exists.
  EditionPanel& panel() { return *dynamic_cast<EditionPanel*>(editor().getEditor()); }
  const NeedleMotion& needle() { return panel().getNeedle(); }
  // Looked up by name because the slot number may differ between the editions this program can be
  // built for.
  int32_t compression() { return slotNamed("Compression"); }
};

TEST_F(GuiObject, BeforeAnyViewOpensTheSizeIsTheUnzoomedFrameNotTheFallback) {
  const AAX_Point size = instance->viewSize();
  EXPECT_EQ(size.horz, float(KRV_TEST_PANEL_WIDTH));
  EXPECT_EQ(size.vert, 275 + kBandHeight);
  ASSERT_TRUE(openEditor());
  EXPECT_EQ(view.width(), KRV_TEST_PANEL_WIDTH) << "the host sized its window by the answer";
  EXPECT_EQ(view.height(), 327);
}

TEST_F(GuiObject, ANotificationFromTheEditorReachesTheControllerComesBackAndIsNotQueued) {
  ASSERT_TRUE(openEditor());
  KRV_AAX_ControllerWrapper& w = controllerWrapper();
  HearingController recording;
  KRVBaseParametersController* product = w.parametersController;
  // The recorder lives on the stack and stands in for the product controller during one call only.
  // The original pointer goes back before the first ASSERT, since a failing ASSERT leaves the
  // function and the wrapper would keep a pointer to a dead object.
  w.parametersController = &recording;
  editor().setParameterFromEditor(kTagBrowserOpened, 1.0);
  w.parametersController = product;

  ASSERT_EQ(recording.heard.size(), 1u);
  EXPECT_EQ(recording.heard[0].first, kTagBrowserOpened);
  EXPECT_EQ(panel().rect.bottom, 415) << "the echo reached the panel, which grew";
  EXPECT_FALSE(w.isPendingDirty());
  // A pending value of -1.0 means nothing is queued. A notification tag is no parameter slot and
  // must not leave a trace in the queue.
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) EXPECT_EQ(w.pending[i], -1.0) << i;
}

TEST_F(GuiObject, CustomMeterTapsReachTheEditorWithoutTheirOffsetAndDeclinedOnesDoNot) {
  ASSERT_TRUE(openEditor());
  // Each accepted tap moves the needle's last target to previous and stores the tap less 0.1 as
  // the new last. After 0.6 the pair is 0 and 0.5, and after 0.1 it is 0.5 and 0. Taps outside
  // 0.1..1.1, here 1.2345679, 1.2 and 0.05, push nothing, so the row repeats the pair before it.
  const struct {
    float tap;
    double previous, last;  // the needle's two targets afterwards
  } cases[] = {
      {0.6f, 0.0, double(0.6f - 0.1f)},       {0.1f, double(0.6f - 0.1f), 0.0},
      {1.2345679f, double(0.6f - 0.1f), 0.0},  // declined: nothing pushed
      {1.1f, 0.0, double(1.1f - 0.1f)},       {1.2f, 0.0, double(1.1f - 0.1f)},
      {0.05f, 0.0, double(1.1f - 0.1f)},
  };
  for (const auto& c : cases) {
    // Tap 3 is the first custom meter; the taps before it hold the peaks and the gain reduction.
    instance->setMeter(3, c.tap);
    wake();
    EXPECT_EQ(needle().previousTarget(), c.previous) << c.tap;
    EXPECT_EQ(needle().lastTarget(), c.last) << c.tap;
  }
}

TEST_F(GuiObject, CloseAndReopenReuseTheWrapperAndRefillItFromTheCachedValues) {
  ASSERT_TRUE(openEditor());
  KRV_AAX_EditorWrapper* first = &editor();
  ASSERT_EQ(instance->detachView(), AAX_SUCCESS);
  EXPECT_EQ(first->getKRVFrame(), nullptr);
  EXPECT_EQ(controllerWrapper().editor, first) << "the link stays while the window is away";

  // Both values change while no window is open, so the reopened editor can only show them if it is
  // refilled on opening.
  instance->automate(gParameterIds[compression()], 0.8);
  controllerWrapper().values[KRV_EDITION_METER_SLOT] = 0.7;
  ASSERT_TRUE(openEditor());
  // The same wrapper object is used again, so pointers to it stay valid across closing and
  // reopening.
  EXPECT_EQ(&editor(), first);
  EXPECT_FLOAT_EQ(float(controlTagged(compression())->getValue()), 0.8f) << "host parameters through ParameterUpdated";
  EXPECT_EQ(needle().lastTarget(), 0.7) << "the cached values of the other slots";
}

TEST_F(GuiObject, AControlAndAltClickOnAHostParameterKnobIsOfferedWithModifiers12) {
  ASSERT_TRUE(openEditor());
  const KRVPoint knob = centreInView(controlTagged(compression()));
  // Control maps to the host's Command bit, 8, and Alt to its Option bit, 4, which add up to 12.
  view.click(float(knob.x), float(knob.y), kKRVButtonLeft | kKRVButtonControl | kKRVButtonAlt);
  wake();
  ASSERT_EQ(view.parameterClicks.size(), 1u);
  EXPECT_EQ(view.parameterClicks[0].id, gParameterIds[compression()]);
  EXPECT_EQ(view.parameterClicks[0].modifiers, 12u);

  // A second click on a control without a host parameter; the count has to stay at 1.
  const KRVPoint plate = centreInView(editor().getNameField());
  view.click(float(plate.x), float(plate.y));
  wake();
  EXPECT_EQ(view.parameterClicks.size(), 1u) << "the preset name is no host parameter";
}

// Control and Command change places on the way to the host, and Shift gives no bit. When Control,
// Alt and Command are all held now, the result is the fixed 8 + 4 + 2 = 14. In that case even the
// right button's own bit is missing, as the row with the right button shows.
TEST(GuiObjectModifiers, EachKeyAndTheRightButtonGiveTheirHostBits) {
  const struct {
    KRVButtonState buttons, keysNow;
    uint32_t modifiers;
  } cases[] = {
      {kKRVButtonLeft, 0, 0},
      {kKRVButtonLeft | kKRVButtonControl, kKRVButtonControl, AAX_eModifiers_Command},
      {kKRVButtonLeft | kKRVButtonCommand, kKRVButtonCommand, AAX_eModifiers_Control},
      {kKRVButtonLeft | kKRVButtonAlt, kKRVButtonAlt, AAX_eModifiers_Option},
      {kKRVButtonRight, 0, AAX_eModifiers_SecondaryButton},
      {kKRVButtonLeft | kKRVButtonShift, kKRVButtonShift, 0},
      {kKRVButtonLeft | kKRVButtonControl | kKRVButtonAlt, kKRVButtonControl | kKRVButtonAlt, 12},
      // The system keys all held at this moment: exactly 14, whatever the click carried.
      {kKRVButtonRight | kKRVButtonControl, kKRVButtonControl | kKRVButtonAlt | kKRVButtonCommand, 14},
      {kKRVButtonLeft, kKRVButtonControl | kKRVButtonAlt | kKRVButtonCommand | kKRVButtonShift, 14},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KRV_AAX_EditorWrapper::hostModifiers(c.buttons, c.keysNow), c.modifiers)
        << c.buttons << " / " << c.keysNow;
}

// An unsuitable container is not an error: the call succeeds, but no frame is opened, no size is
// requested and the controller gets no editor link. 99 stands for a kind outside the named ones.
TEST_F(GuiObject, AViewContainerOfAKindWithoutAWindowHereIsIgnored) {
  for (int32_t kind : {int32_t(AAX_eViewContainer_Type_NULL), int32_t(AAX_eViewContainer_Type_NSView),
                       int32_t(AAX_eViewContainer_Type_HWND), 99}) {
    KRVHostViewContainer other(kind);
    ASSERT_EQ(instance->attachView(&other), AAX_SUCCESS);
    wake();
    EXPECT_EQ(editor().getKRVFrame(), nullptr) << kind;
    EXPECT_EQ(controllerWrapper().editor, nullptr) << kind;
    EXPECT_TRUE(other.sizeRequests.empty()) << kind;
    // Detached before the local container goes out of scope, so the next round starts without a
    // view.
    instance->detachView();
  }
  EXPECT_TRUE(openEditor()) << "a window of a kind it knows still opens it";
}

TEST_F(GuiObject, ItsDestructionClearsBothSidesOfTheEditorLinkBeforeTheWrapperGoes) {
  // A separate GUI object on the same instance, so that it can be deleted while the instance and
  // its controller live on.
  AAX_IEffectGUI* gui = KRV_AAX_GUI_WRAPPER::create();
  gui->Initialize(&instance->controller, instance->parameters());
  KRVHostHeadlessView other;
  other.resize(700, 500);
  ASSERT_EQ(gui->SetViewContainer(&other), AAX_SUCCESS);
  KRV_AAX_EditorWrapper* wrapper = dynamic_cast<KRV_AAX_GUI_WRAPPER*>(gui)->editorWrapper;
  ASSERT_EQ(controllerWrapper().editor, wrapper);
  // Read before the delete, so that a size request made during destruction would show as a
  // difference.
  const size_t requests = other.sizeRequests.size();
  delete gui;  // open, and never taken away by the host
  EXPECT_EQ(controllerWrapper().editor, nullptr);
  EXPECT_EQ(other.sizeRequests.size(), requests) << "the closing wrapper no longer reaches the window";
  // With the link cleared this ends in the controller. A link left behind would lead into the
  // deleted wrapper.
  controllerWrapper().setParameter(kTagShowAbout, 1.0);  // reaches no editor
}

// The reverse order of the test before: the instance is destroyed while the editor is still open,
// so it is the controller's side that has to clear the wrapper's pointer.
TEST_F(GuiObject, AnInstanceThatGoesFirstLeavesTheEditorWithoutItsLinks) {
  AAX_IEffectGUI* gui = KRV_AAX_GUI_WRAPPER::create();
  gui->Initialize(&instance->controller, instance->parameters());
  KRVHostHeadlessView other;
  ASSERT_EQ(gui->SetViewContainer(&other), AAX_SUCCESS);
  KRV_AAX_EditorWrapper* wrapper = dynamic_cast<KRV_AAX_GUI_WRAPPER*>(gui)->editorWrapper;
  instance.reset();
  EXPECT_EQ(wrapper->controllerWrapper, nullptr);
  EXPECT_EQ(wrapper->getPresetState(), nullptr);
  // Without a controller there is nowhere to send the value, so the call has to return without
  // using the cleared link.
  wrapper->setParameterFromEditor(0, 0.5);  // dropped
  // The GUI object is deleted last and must cope with links that are already null. The view is a
  // local that still exists at this point.
  delete gui;
}

}  // namespace
