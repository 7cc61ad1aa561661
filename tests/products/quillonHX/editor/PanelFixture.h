// The mastering panel in a V1 wrapper that stands in for the host: it
// records what the panel sends and echoes it back as the host does (host
// parameters limited to 0..1), and records resize requests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CKRVViewContainerWrapper.h"
#include "KRVBaseControl.h"
#include "KRVFrame.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVTickCounter.h"
#include "KRVVSTGUIEditorWrapperV1.h"
#include "KRVValueGuards.h"
#include "ManualLoopClock.h"
#include "QuillonHXEditor.h"
#include "TkKeyEvent.h"

struct SentValue {
  int32_t index;
  double value;
};

class PanelHost : public Halcyra::KRVVSTGUIEditorWrapperV1 {
 public:
  void setParameterFromEditor(int32_t index, double value) override {
    sent.push_back({index, value});
    if (echo) setParameterFromHost(index, index < kKRVHostParameterCount ? krvClampUnit(value) : value);
  }
  void resizeEditor(int32_t width, int32_t height) override {
    resizes.push_back({0, 0, double(width), double(height)});
  }

  QuillonHXEditor* panel() { return static_cast<QuillonHXEditor*>(getEditor()); }
  // What the host pushes after an open: every host parameter's value.
  void pushValues(const double (&values)[14]) {
    for (int32_t i = 0; i < 14; ++i) setParameterFromHost(i, values[i]);
  }

  std::vector<SentValue> sent;
  std::vector<KRVRect> resizes;
  bool echo = true;
};

// Opened headless and driven by scripted pointer and keys, in panel pixels
// (V1: the window is the panel), under a test clock for double clicks.
class PanelWrapper : public PanelHost {
 public:
  bool openHeadless() { return open(nullptr, krvtk::PlatformType::kHeadless); }

  void press(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) { frame->platformMouseDown({p.x, p.y}, buttons); }
  void move(const KRVPoint& p, uint32_t buttons = 0) { frame->platformMouseMoved({p.x, p.y}, buttons); }
  void release(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) { frame->platformMouseUp({p.x, p.y}, buttons); }
  // A click of its own, never the second half of a double click.
  void click(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) {
    loopClock.advance(1000);
    press(p, buttons);
    release(p, buttons);
  }
  void doubleClick(const KRVPoint& p) {
    click(p);
    loopClock.advance(100);
    press(p);
  }
  void type(const std::string& text) {
    for (char c : text) frame->platformKeyDown({uint32_t(static_cast<unsigned char>(c)), krvtk::VirtualKey::kNone, 0});
  }
  void key(krvtk::VirtualKey k) { frame->platformKeyDown({0, k, 0}); }
  // Empties the field being typed into, then types.
  void retype(const std::string& text) {
    for (int i = 0; i < 40; ++i) key(krvtk::VirtualKey::kBackspace);
    type(text);
  }

  ManualLoopClock loopClock;
};

// The controls the panel's container holds, in drawing order.
inline std::vector<KRVBaseControl*> controlsOf(KRVViewContainer* container) {
  std::vector<KRVBaseControl*> controls;
  auto* handle = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(container);
  if (!handle) return controls;
  krvtk::ViewContainer* view = handle->getContainer();
  for (int32_t i = 0; i < view->getNbViews(); ++i)
    if (auto* engineView = dynamic_cast<KRVEngineView*>(view->getView(i))) controls.push_back(engineView->getControl());
  return controls;
}

inline KRVPoint centreOf(const KRVRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A known set of host values: Valve, L, SC-HPF 380, Valve Mid, Auto, attack
// 2, release 4, 3:1, Compression 6.5, make-up 4.5 dB, Dry off at -24 dB, Wet
// on at -1.5 dB.
constexpr double kKnownValues[14] = {1.0,   0.25, 0.375, 0.5, 1.0, 4 / 12.0, 8 / 12.0,
                                     0.625, 0.65, 0.15,  0.0, 0.0, 1.0,      225 / 300.0};

// A replaceable tick count for the needle, put back when the test ends.
class TestTicks {
 public:
  explicit TestTicks(uint32_t start) : now(start) {
    krvSetTickSource([this] { return now; });
  }
  ~TestTicks() { krvSetTickSource(nullptr); }
  TestTicks(const TestTicks&) = delete;
  TestTicks& operator=(const TestTicks&) = delete;
  uint32_t now;
};
