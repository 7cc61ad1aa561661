// Probes for the engine-object tests: a control that records what reaches
// it, a text control, an engine and a listener that log, and a headless frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CKRVEngineViewRegistry.h"
#include "CKRVViewContainerWrapper.h"
#include "KRVBaseControl.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVTextViewSource.h"
#include "TkControl.h"
#include "TkControlListener.h"
#include "TkFrame.h"
#include "TkOffscreenContext.h"
#include "TkPixelAccess.h"

using EventLog = std::vector<std::string>;

// Stands in for a real control in event and drawing tests. Mouse events go through record(), which
// keeps the last arguments, appends to the log if one is set, and returns the answer the test
// chose.
class ProbeControl : public KRVBaseControl {
 public:
  ProbeControl(const KRVRect& r, int32_t tag, KRVViewKind kind = kKRVViewKindCustom, KRVBitmap* bitmap = nullptr)
      : KRVBaseControl(r, tag, bitmap, kind) {
    ++alive;
  }
  ~ProbeControl() override { --alive; }

  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override {
    return record("down", where, buttons);
  }
  KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) override {
    return record("up", where, buttons);
  }
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override {
    return record("moved", where, buttons);
  }
  // Reports the wheel as handled whatever the answer field says, and leaves lastWhere as it was.
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override {
    lastButtons = buttons;
    lastDistance = distance;
    if (log) log->push_back("wheel");
    return true;
  }
  // The base class does not draw here, so a probe without a painter leaves the surface as it found
  // it.
  void draw(KRVDrawContext* context) override {
    if (painter) painter(context);
  }
  void endEdit() override {
    // The base class goes first, so entries that its work causes stand before "endEdit" in the
    // log.
    KRVBaseControl::endEdit();
    if (log) log->push_back("endEdit");
  }

  // One count shared by all probes, text probes included. A test can compare it before and after
  // to see whether a control was deleted.
  static inline int alive = 0;
  KRVMouseResult answer = kKRVMouseHandled;
  // Starts with all bits set, and lastWhere at -1,-1, so that "no event yet" differs from an event
  // with no buttons at 0,0.
  KRVButtonState lastButtons = 0xffffffff;
  KRVPoint lastWhere{-1, -1};
  float lastDistance = 0;
  int presses = 0;
  EventLog* log = nullptr;
  std::function<void(KRVDrawContext*)> painter;

 private:
  KRVMouseResult record(const char* what, const KRVPoint& where, const KRVButtonState& buttons) {
    lastWhere = where;
    lastButtons = buttons;
    // Compared as a string, because comparing the two char pointers would test addresses and not
    // the text.
    if (std::string(what) == "down") ++presses;
    if (log) log->push_back(what);
    return answer;
  }
};

// Adds text and style answers that a test sets through public fields. The optional colour, metric
// and offset answer null, -1 and a default point, so a caller gets no special values from them.
class ProbeTextControl : public ProbeControl, public KRVTextViewSource {
 public:
  ProbeTextControl(const KRVRect& r, int32_t tag, KRVViewKind kind) : ProbeControl(r, tag, kind) {}

  // The pointer belongs to the text field and can become invalid once the text changes, as in
  // takeTypedText().
  const char* getText() override { return text.c_str(); }
  KRVColor getTextColor() override { return textColor; }
  KRVFont* getFont() override { return font; }
  KRVTextAlign getTextAlign() override { return align; }
  int32_t getTextStyle() override { return style; }
  const KRVColor* getOptionalColor(int32_t) override { return nullptr; }
  float getOptionalMetric() override { return -1.0f; }
  KRVPoint getOptionalOffset() override { return {}; }
  void takeTypedText(const char* typed) override {
    // Stored before logging, so the entry shows the text the control now holds.
    text = typed;
    if (log) log->push_back("setText " + text);
  }

  std::string text;
  KRVColor textColor{255, 255, 255, 255};
  KRVFont* font = nullptr;
  KRVTextAlign align = kKRVTextAlignCenter;
  int32_t style = 0;
};

// An engine that logs invalidate() and onControlMouseDown() and leaves the other calls without
// effect. Its create functions return null, so code under test gets no bitmap or container from
// it.
class RecordingEngine : public KRVMasterGraphicalEngine {
 public:
  void setBackgroundBitmap(KRVBitmap*) override {}
  void setBackgroundBitmapId(uint32_t) override {}
  void addViewContainer(KRVViewContainer*) override {}
  void removeViewContainer(KRVViewContainer*) override {}
  KRVViewContainer* createViewContainer(const KRVRect&) override { return nullptr; }
  bool hasViewContainer(KRVViewContainer*, bool) override { return false; }
  KRVBitmap* createBitmap(uint32_t, int32_t) override { return nullptr; }
  void getMousePosition(KRVPoint*) override {}
  // Hands the pointer back without writing to it, so the caller reads whatever value it had put
  // there.
  uint32_t* getButtonState(uint32_t* b) override { return b; }
  void setKnobMode(uint32_t) override {}
  void setParameterFromEditor(int32_t, double) override {}
  void resizeEditor(int32_t, int32_t) override {}
  void batchResize(bool) override {}
  void invalidate() override {
    if (log) log->push_back("invalidate");
  }
  KRVBaseParametersController* getParametersController() override { return nullptr; }
  KRVBaseEditor* getEditor() override { return nullptr; }
  void onControlMouseDown(int32_t tag, const KRVButtonState& buttons) override {
    if (log) log->push_back("hostMouseDown " + std::to_string(tag) + " " + std::to_string(buttons));
  }

  EventLog* log = nullptr;
};

class RecordingListener : public krvtk::ControlListener {
 public:
  void valueChanged(krvtk::Control* control) override {
    ++changes;
    // Value and tag are copied during the call, so they show the control as it was when it
    // notified, even if it changes or goes away later.
    lastValue = control->getValue();
    lastTag = control->getTag();
    if (log) log->push_back("listener");
  }
  int changes = 0;
  float lastValue = -1;
  int32_t lastTag = -1;
  EventLog* log = nullptr;
};

// A frame drawn into an image, closed with the probe.
class HeadlessFrame {
 public:
  explicit HeadlessFrame(double width = 200, double height = 100) : frame(new krvtk::Frame({0, 0, width, height})) {
    frame->open(nullptr, krvtk::PlatformType::kHeadless);
  }
  ~HeadlessFrame() {
    if (frame) frame->close();
  }
  // A copy would hold the same frame pointer, and both destructors would close it.
  HeadlessFrame(const HeadlessFrame&) = delete;
  HeadlessFrame& operator=(const HeadlessFrame&) = delete;

  krvtk::Color pixel(int32_t x, int32_t y) {
    // The whole frame is marked dirty and then painted at once, so the pixel shows the current
    // state and not an earlier picture.
    frame->invalid();
    frame->updateNow();
    krvtk::Color c{};
    frame->readPixel(x, y, c);
    return c;
  }
  krvtk::Frame* operator->() const { return frame; }
  krvtk::Frame* get() const { return frame; }

 private:
  krvtk::Frame* frame;
};

// One pixel of a toolkit bitmap, as stored (premultiplied); all zero outside.
inline krvtk::Color pixelOf(krvtk::Bitmap* bitmap, uint32_t x, uint32_t y) {
  krvtk::Color c{0, 0, 0, 0};
  // The accessor is an object of its own that has to be given back with forget() after the read.
  // When none can be made, the zero colour is returned and there is nothing to release.
  krvtk::PixelAccess* access = krvtk::PixelAccess::create(bitmap, true);
  if (!access) return c;
  if (access->setPosition(x, y)) access->getColor(c);
  access->forget();
  return c;
}

// An off-screen surface for drawing tests, released with the probe.
class Surface {
 public:
  Surface(double width, double height) : context(krvtk::OffscreenContext::create(nullptr, width, height, 1.0)) {}
  ~Surface() { context->forget(); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  krvtk::Color pixel(uint32_t x, uint32_t y) {
    // Ends the drawing before the bitmap is read. Nothing here starts it again, so a test should
    // finish its drawing before it asks for the first pixel.
    context->endDraw();
    return pixelOf(context->getBitmap(), x, y);
  }
  krvtk::OffscreenContext* operator->() const { return context; }
  krvtk::OffscreenContext& operator*() const { return *context; }

 private:
  krvtk::OffscreenContext* context;
};

// Compares all four channels exactly, without tolerance, so probe points should lie well inside a
// plain area and not on a blended edge.
inline bool sameColor(const krvtk::Color& a, const krvtk::Color& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// A headless frame with one attached container of the same size, and an
// engine and listener that log into one event list.
class EditorProbe {
 public:
  explicit EditorProbe(double width = 200, double height = 100)
      : frame(width, height),
        container(new Halcyra::CKRVViewContainerWrapper(&engine, {0, 0, width, height}, &listener)) {
    // Both logs are connected before attachTo(), so that what attaching triggers is recorded too.
    engine.log = &log;
    listener.log = &log;
    container->attachTo(frame.get());
  }
  ~EditorProbe() {
    // The container goes while the frame, engine and listener it was given still exist, and the
    // engine's registry entries are released after it. The members follow in reverse order,
    // starting with the closing of the frame.
    delete container;
    Halcyra::CKRVEngineViewRegistry::releaseAll(&engine);
  }
  EditorProbe(const EditorProbe&) = delete;
  EditorProbe& operator=(const EditorProbe&) = delete;

  // The toolkit view that shows a control.
  static krvtk::View* viewOf(KRVBaseControl* control) {
    return Halcyra::CKRVViewContainerWrapper::toolkitViewOf(control);
  }

  // Declared first and so destroyed last, because the engine and the listener keep pointers to it.
  // The container also needs the engine, listener and frame built before it.
  EventLog log;
  RecordingEngine engine;
  RecordingListener listener;
  HeadlessFrame frame;
  Halcyra::CKRVViewContainerWrapper* container;
};
