// A test container laid out as the editor with the preset band: a headless
// frame 52 pixels taller than the panel, the panel's root container at
// y = 52, ordinary containers attached into the panel and overlay containers
// onto the frame. The engine reports the mouse with the band taken off, makes
// containers whose controls report to one listener, and records what is sent
// towards the plug-in. Events are scripted in frame pixels on a manual clock,
// so two presses are a double click only when a test asks for one.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CKRVEngineViewRegistry.h"
#include "CKRVViewContainerWrapper.h"
#include "KRVBaseEditor.h"
#include "KRVMasterGraphicalEngine.h"
#include "TkControl.h"
#include "TkControlListener.h"
#include "TkFrame.h"
#include "TkMouse.h"
#include "TkRunLoop.h"

class LayeredEditor : public KRVMasterGraphicalEngine, public krvtk::ControlListener {
 public:
  struct Sent {
    int32_t index;
    double value;
  };

  explicit LayeredEditor(double panelWidth = 630, double panelHeight = 275)
      : frame(new krvtk::Frame({0, 0, panelWidth, panelHeight + KRVEditorBandHeight})),
        root(new Halcyra::CKRVViewContainerWrapper(
            this, {0, KRVEditorBandHeight, panelWidth, panelHeight + KRVEditorBandHeight}, this)) {
    krvtk::RunLoop::get().setClock(&clock);
    frame->open(nullptr, krvtk::PlatformType::kHeadless);
    frame->setBackgroundColor({30, 30, 30, 255});
    root->attachTo(frame);
  }
  ~LayeredEditor() override {
    frame->close();
    Halcyra::CKRVEngineViewRegistry::releaseAll(this);  // the containers made for this engine, the root too
    krvtk::RunLoop::get().setClock(nullptr);
  }
  LayeredEditor(const LayeredEditor&) = delete;
  LayeredEditor& operator=(const LayeredEditor&) = delete;

  // An overlay container as the bar makes them: on the frame, above everything.
  Halcyra::CKRVViewContainerWrapper* overlay(const KRVRect& rect) {
    return new Halcyra::CKRVViewContainerWrapper(this, rect, this, true);
  }
  Halcyra::CKRVViewContainerWrapper* panel() const { return root; }

  // Scripted input in frame pixels; each press comes a second after the last.
  void moveTo(double x, double y, uint32_t buttons = 0) { frame->platformMouseMoved({x, y}, buttons); }
  void press(double x, double y, uint32_t buttons = krvtk::Buttons::kLeft) {
    clock.advance(1000);
    moveTo(x, y);
    frame->platformMouseDown({x, y}, buttons);
  }
  void release(double x, double y, uint32_t buttons = krvtk::Buttons::kLeft) {
    frame->platformMouseUp({x, y}, buttons);
  }
  void click(double x, double y, uint32_t buttons = krvtk::Buttons::kLeft) {
    press(x, y, buttons);
    release(x, y, buttons);
  }
  // Two presses within the double-click time: the second carries the double click.
  void doubleClick(double x, double y) {
    click(x, y);
    clock.advance(100);
    frame->platformMouseDown({x, y}, krvtk::Buttons::kLeft);
    release(x, y);
  }
  void wheel(double x, double y, float distance, uint32_t buttons = 0) {
    moveTo(x, y);
    frame->platformWheel({x, y}, krvtk::WheelAxis::kVertical, distance, buttons);
  }
  bool screenshot(const std::string& path) {
    frame->invalid();
    frame->updateNow();
    return frame->writePng(path.c_str());
  }

  // Control listener: every control change of every container, in order.
  void valueChanged(krvtk::Control* control) override {
    changes.push_back({control->getTag(), double(control->getValue())});
  }

  void setBackgroundBitmap(KRVBitmap*) override {}
  void setBackgroundBitmapId(uint32_t) override {}
  void addViewContainer(KRVViewContainer* c) override {
    auto* w = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(c);
    if (w) w->attachTo(w->isOverlay() ? static_cast<krvtk::ViewContainer*>(frame) : root->getContainer());
  }
  void removeViewContainer(KRVViewContainer* c) override {
    auto* w = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(c);
    if (w) w->detachFrom(w->isOverlay() ? static_cast<krvtk::ViewContainer*>(frame) : root->getContainer());
  }
  KRVViewContainer* createViewContainer(const KRVRect& rect) override {
    return new Halcyra::CKRVViewContainerWrapper(this, rect, this);
  }
  bool hasViewContainer(KRVViewContainer* c, bool deep) override { return root->containsSubContainer(c, deep); }
  KRVBitmap* createBitmap(uint32_t, int32_t) override { return nullptr; }
  void getMousePosition(KRVPoint* where) override {
    krvtk::Point p;
    frame->getCurrentMouseLocation(p);
    *where = {p.x, p.y - KRVEditorBandHeight};
  }
  uint32_t* getButtonState(uint32_t* buttons) override {
    *buttons = frame->getCurrentMouseButtons() & kKRVButtonMask;
    return buttons;
  }
  void setKnobMode(uint32_t) override {}
  void setParameterFromEditor(int32_t index, double value) override {
    if (onSent) onSent(index, value);
    sent.push_back({index, value});
  }
  void resizeEditor(int32_t, int32_t) override {}
  void batchResize(bool) override {}
  void invalidate() override { frame->invalid(); }
  KRVBaseParametersController* getParametersController() override { return nullptr; }
  KRVBaseEditor* getEditor() override { return nullptr; }
  void onControlMouseDown(int32_t, const KRVButtonState&) override {}

  std::vector<Sent> changes;  // control changes heard by the listener
  std::vector<Sent> sent;     // values and notifications towards the plug-in
  std::function<void(int32_t, double)> onSent;
  krvtk::ManualClock clock;
  krvtk::Frame* frame;

 private:
  Halcyra::CKRVViewContainerWrapper* root;
};

// Where screenshots go: the build tree's test folder.
inline std::string screenshotPath(const std::string& name) {
  return std::string(KRV_SCREENSHOT_DIR) + "/" + name + ".png";
}
