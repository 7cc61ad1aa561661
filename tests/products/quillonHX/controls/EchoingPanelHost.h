// A panel in a V1 wrapper that stands in for the host: it records what the
// panel sends and echoes it back as the host does (host parameters limited
// to 0..1), and records resize requests. The scripted form opens headless
// and plays pointer events in panel pixels (V1: the window is the panel),
// under a test clock for double clicks. Both panels' tests use them.
#pragma once

#include <cstdint>
#include <vector>

#include "KRVButtonState.h"
#include "KRVFrame.h"
#include "KRVParameterModel.h"
#include "KRVPoint.h"
#include "KRVRect.h"
#include "KRVVSTGUIEditorWrapperV1.h"
#include "KRVValueGuards.h"
#include "ManualLoopClock.h"

struct SentValue {
  int32_t index;
  double value;
};

template <class Editor>
class EchoingPanelHost : public Halcyra::KRVVSTGUIEditorWrapperV1 {
 public:
  void setParameterFromEditor(int32_t index, double value) override {
    sent.push_back({index, value});
    if (echo) setParameterFromHost(index, index < kKRVHostParameterCount ? krvClampUnit(value) : value);
  }
  void resizeEditor(int32_t width, int32_t height) override {
    resizes.push_back({0, 0, double(width), double(height)});
  }

  Editor* panel() { return static_cast<Editor*>(getEditor()); }
  // What the host pushes after an open: every host parameter's value.
  template <size_t N>
  void pushValues(const double (&values)[N]) {
    for (size_t i = 0; i < N; ++i) setParameterFromHost(int32_t(i), values[i]);
  }

  std::vector<SentValue> sent;
  std::vector<KRVRect> resizes;
  bool echo = true;
};

template <class Editor>
class ScriptedPanel : public EchoingPanelHost<Editor> {
 public:
  bool openHeadless() { return this->open(nullptr, krvtk::PlatformType::kHeadless); }

  void press(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) {
    this->frame->platformMouseDown({p.x, p.y}, buttons);
  }
  void move(const KRVPoint& p, uint32_t buttons = 0) { this->frame->platformMouseMoved({p.x, p.y}, buttons); }
  void release(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) {
    this->frame->platformMouseUp({p.x, p.y}, buttons);
  }
  // A click of its own, never the second half of a double click.
  void click(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) {
    loopClock.advance(1000);
    press(p, buttons);
    release(p, buttons);
  }
  // Pressed at from, one move to to, released there.
  void drag(const KRVPoint& from, const KRVPoint& to, uint32_t buttons = kKRVButtonLeft) {
    loopClock.advance(1000);
    press(from, buttons);
    move(to, buttons);
    release(to, buttons);
  }

  ManualLoopClock loopClock;
};

inline KRVPoint centreOf(const KRVRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
