// The editor wrapper with the preset bar, driven as the host binding drives
// it: what the editor sends comes back into it (host slots limited to 0..1,
// as with the host's echo; a stored host slot also reaches undo), and the
// instance's preset state applies its records through a controller that
// echoes them into the editor too. Opened headless, with events scripted in
// frame pixels (the band included) and scaled by the zoom, under a test
// clock; the save dialog, the shell opener and message boxes are recorders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContainerViews.h"
#include "KRVFrame.h"
#include "KRVParameterModel.h"
#include "KRVPresetState.h"
#include "KRVProductHooks.h"
#include "KRVRecordsCompare.h"
#include "KRVShell.h"
#include "KRVVSTGUIEditorWrapperV4_PresetBar.h"
#include "KRVValueGuards.h"
#include "ManualLoopClock.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"
#include "TkFileSelector.h"

class EchoingController : public RecordingMasterController {
 public:
  void setParameter(int32_t index, double value) override {
    RecordingMasterController::setParameter(index, value);
    if (!editor || index == kKRVZoomSettingNumber) return;
    editor->setParameterFromHost(index, index >= 0 && index < kKRVHostParameterCount ? krvClampUnit(value) : value);
  }
  Halcyra::KRVVSTGUIEditorWrapperV1* editor = nullptr;
};

class BarWrapper : public Halcyra::KRVVSTGUIEditorWrapperV4_PresetBar {
 public:
  struct Sent {
    int32_t index;
    double value;
  };

  void setParameterFromEditor(int32_t index, double value) override {
    sent.push_back({index, value});
    if (!echo) return;
    const bool hostSlot = index >= 0 && index < kKRVHostParameterCount;
    KRVPresetState* state = getPresetState();
    if (hostSlot && state && (getParameterKind(index) & kKRVKindStored)) state->parameterChanged(index, value);
    setParameterFromHost(index, hostSlot ? krvClampUnit(value) : value);
  }
  void resizeEditor(int32_t width, int32_t height) override {
    if (!isZoomChangeRunning()) panelResizes.push_back({0, 0, double(width), double(height)});
    KRVVSTGUIEditorWrapperV4_PresetBar::resizeEditor(width, height);
  }

  bool openHeadless() { return open(nullptr, krvtk::PlatformType::kHeadless); }
  bool isResizeBatchOpen() const { return resizeBatchOpen != 0; }
  // The frame's size in window pixels.
  KRVRect frameSize() const {
    const krvtk::Rect& r = frame->getViewSize();
    return {r.left, r.top, r.right, r.bottom};
  }
  // The indices sent, from the n-th on.
  std::vector<int32_t> sentIndices(size_t from = 0) const {
    std::vector<int32_t> list;
    for (size_t k = from; k < sent.size(); ++k) list.push_back(sent[k].index);
    return list;
  }

  std::vector<Sent> sent;
  std::vector<KRVRect> panelResizes;
  bool echo = true;
};

// An instance's preset state and an editor with its bar, in a private
// preset environment.
class BarFixture : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = std::make_unique<KRVPresetState>(&controller);
    controller.presetState = state.get();
    controller.editor = &wrapper;
    krvSetShellOpenSink([this](const char* target) {
      opened.push_back(target ? target : "");
      return 42;
    });
    krvtk::FileSelector::setAnswerHook([this](const krvtk::FileSelector::Request& request) {
      asked.push_back(request);
      return dialogAnswer;
    });
  }
  void TearDown() override {
    wrapper.close();
    controller.editor = nullptr;
    controller.presetState = nullptr;
    state.reset();
    krvSetShellOpenSink(nullptr);
    krvtk::FileSelector::setAnswerHook(nullptr);
    PresetTestEnvironment::TearDown();
  }

  // As the host's GUI object opens the editor: the preset state first.
  void open() {
    wrapper.setPresetState(state.get());
    ASSERT_TRUE(wrapper.openHeadless());
  }

  // Scripted input in frame pixels (the band included), scaled by the zoom.
  krvtk::Point window(double x, double y) const { return {x * wrapper.getExactZoom(), y * wrapper.getExactZoom()}; }
  Halcyra::KRVFrame* frame() { return wrapper.getKRVFrame(); }
  void moveTo(double x, double y, uint32_t buttons = 0) { frame()->platformMouseMoved(window(x, y), buttons); }
  void press(double x, double y, uint32_t buttons = kKRVButtonLeft) {
    loopClock.advance(1000);
    moveTo(x, y);
    frame()->platformMouseDown(window(x, y), buttons);
  }
  void release(double x, double y, uint32_t buttons = kKRVButtonLeft) {
    frame()->platformMouseUp(window(x, y), buttons);
  }
  void click(double x, double y, uint32_t buttons = kKRVButtonLeft) {
    press(x, y, buttons);
    release(x, y, buttons);
  }
  void doubleClick(double x, double y) {
    click(x, y);
    loopClock.advance(100);
    frame()->platformMouseDown(window(x, y), kKRVButtonLeft);
    release(x, y);
  }
  void wheel(double x, double y, float distance, uint32_t buttons = 0) {
    moveTo(x, y, buttons);
    frame()->platformWheel(window(x, y), krvtk::WheelAxis::kVertical, distance, buttons);
  }
  // A control of the band or a popup, clicked in its middle.
  void clickBand(const KRVRect& r, uint32_t buttons = kKRVButtonLeft) {
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2, buttons);
  }
  void clickPopup(const KRVRect& r, uint32_t buttons = kKRVButtonLeft) {
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2 + KRVEditorBandHeight, buttons);
  }
  bool screenshot(const std::string& path) {
    frame()->invalid();
    frame()->updateNow();
    return frame()->writePng(path.c_str());
  }

  ManualLoopClock loopClock;
  EchoingController controller;
  std::unique_ptr<KRVPresetState> state;
  BarWrapper wrapper;
  std::vector<std::string> opened;
  std::vector<krvtk::FileSelector::Request> asked;
  std::vector<std::string> dialogAnswer;
};
