// The edition linked into the test program, one instance of it in the host
// stand-in, and its editor opened in the host's headless picture, as a DAW
// opens it: the host asks the view's size, hands the window over and wakes
// the GUI object on its timer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KRVAlgorithmContext.h"
#include "KRVBaseControl.h"
#include "KRVEngineView.h"
#include "KRVFrame.h"
#include "KRVHostHeadlessView.h"
#include "KRVHostInstance.h"
#include "KRVHostPlugin.h"
#include "KRVParameterExchangeBlock.h"
#include "KRVParameterTables.h"
#include "KRVProductHooks.h"
#include "KRV_AAX_EditorWrapper.h"
#include "KRV_AAX_GUIWrapper.h"
#include "KRV_AAX_ParametersWrapper.h"
#include "LinkedEntryPoints.h"
#include "TkView.h"
#include "TkViewContainer.h"

class EditorHost : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = KRVHostPlugin::fromEntryPoints(linkedEntryPoints());
    ASSERT_EQ(plugin->registerPlugin(), AAX_SUCCESS);
    const KRVHostComponent* component = plugin->effect()->componentForStem(AAX_eStemFormat_Stereo);
    ASSERT_NE(component, nullptr);
    instance = std::make_unique<KRVHostInstance>(*plugin->effect(), *component);
    std::string error;
    ASSERT_TRUE(instance->initialize(&error)) << error;
    instance->setSampleRate(48000);
  }
  void TearDown() override {
    if (instance) instance->detachView();
    instance.reset();
  }

  // Opened in the headless picture and woken once, so the picture is there.
  bool openEditor() {
    if (instance->attachView(&view) != AAX_SUCCESS) return false;
    wake();
    return editor().getKRVFrame() != nullptr;
  }
  void wake(int times = 1) {
    for (int i = 0; i < times; ++i) instance->wakeGui();
  }

  KRV_AAX_GUI_WRAPPER& guiObject() { return *dynamic_cast<KRV_AAX_GUI_WRAPPER*>(instance->gui()); }
  KRV_AAX_EditorWrapper& editor() { return *guiObject().editorWrapper; }
  KRV_AAX_ControllerWrapper& controllerWrapper() {
    return dynamic_cast<KRV_AAX_PARAMETERS_WRAPPER*>(instance->parameters())->controller;
  }

  // The slot of a parameter name, or -1.
  static int32_t slotNamed(const char* name) {
    for (int32_t i = 0; i < kKRVParameterCount; ++i) {
      char text[64] = {};
      getParameterName(i, text);
      if (std::string(text) == name) return i;
    }
    return -1;
  }

  // The control of a tag anywhere in the open editor (panel, band, popups).
  KRVBaseControl* controlTagged(int32_t tag) { return findIn(editor().getFrame(), tag); }
  // Where a point of a control (in its parent's coordinates) is in the view's pixels.
  KRVPoint viewPointOf(KRVBaseControl* control, const KRVPoint& local) {
    auto* view = dynamic_cast<krvtk::View*>(control->getEngineView());
    const krvtk::Point frame = view->localToFrame({local.x, local.y});
    const double zoom = editor().getFrame()->getZoom();
    return {frame.x * zoom, frame.y * zoom};
  }
  KRVPoint centreInView(KRVBaseControl* control) {
    const KRVRect& r = control->getRect();
    return viewPointOf(control, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }

  void renderSilence(int32_t frames = 64) {
    const size_t n = size_t(frames);
    std::vector<float> l(n), r(n), ol(n), orr(n);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {ol.data(), orr.data()};
    instance->render(in, out, frames);
  }
  // What the engine was last given for a host slot.
  float engineValue(int32_t slot) {
    return static_cast<KRVParameterExchangeBlock*>(instance->privateBlock(kKRVFieldExchange))->slots[slot];
  }

  KRVHostHeadlessView view;
  std::unique_ptr<KRVHostPlugin> plugin;
  std::unique_ptr<KRVHostInstance> instance;

 private:
  static KRVBaseControl* findIn(krvtk::ViewContainer* container, int32_t tag) {
    if (!container) return nullptr;
    for (int32_t i = 0; i < container->getNbViews(); ++i) {
      krvtk::View* v = container->getView(i);
      if (auto* engineView = dynamic_cast<KRVEngineView*>(v))
        if (engineView->getControl() && engineView->getControl()->getTag() == tag) return engineView->getControl();
      if (KRVBaseControl* found = findIn(dynamic_cast<krvtk::ViewContainer*>(v), tag)) return found;
    }
    return nullptr;
  }
};
