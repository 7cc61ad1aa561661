/*
 * Gives the toolkit tests their fixture, views and listener. HeadlessFrameTest opens a 200 x 100
 * black frame with no parent window, and its helpers feed events in through the frame's platform
 * calls and read pixels back. RecordingView and RecordingListener log what reaches them in order,
 * so a test acts first and compares the logs afterwards. The stream operators let GoogleTest print
 * colours and rectangles when a comparison fails.
 */
#pragma once
// Small views and a headless frame shared by the toolkit tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "krvtk.h"

namespace tktest {

using namespace krvtk;

// Counts live instances so tests can see that views are released exactly once.
struct LiveCount {
  // A static inside an inline function gives one counter to all the files that include this
  // header. Nothing here resets it, so compare it with a count taken earlier.
  static int& value() {
    static int n = 0;
    return n;
  }
};

// Fills its rectangle (and, with bleed, a margin around it, which the clip must cut off).
class ColorView : public View {
 public:
  ColorView(const Rect& r, Color c, double bleed = 0) : View(r), color(c), bleed(bleed) { ++LiveCount::value(); }
  ~ColorView() override { --LiveCount::value(); }
  void draw(DrawContext& context) override {
    context.setFillColor(color);
    // Both size and the drawing use the parent's coordinates: {10, 10, 60, 60} with bleed 30 asks
    // for {-20, -20, 90, 90}.
    context.drawRect({size.left - bleed, size.top - bleed, size.right + bleed, size.bottom + bleed}, kDrawFilled);
  }
  Color color;
  double bleed;
};

// Records every mouse event and answers what the test says.
class RecordingView : public ColorView {
 public:
  struct Event {
    std::string kind;
    Point where;
    uint32_t buttons;
  };
  RecordingView(const Rect& r, MouseResult downAnswer = kMouseHandled)
      : ColorView(r, {0, 0, 255, 255}), answer(downAnswer) {}
  MouseResult onMouseDown(const Point& p, uint32_t b) override { return record("down", p, b, answer); }
  MouseResult onMouseUp(const Point& p, uint32_t b) override { return record("up", p, b, kMouseHandled); }
  MouseResult onMouseMoved(const Point& p, uint32_t b) override { return record("moved", p, b, kMouseHandled); }
  MouseResult onMouseEntered(const Point& p, uint32_t b) override { return record("entered", p, b, kMouseHandled); }
  MouseResult onMouseExited(const Point& p, uint32_t b) override { return record("exited", p, b, kMouseHandled); }
  bool onWheel(const Point& p, WheelAxis axis, float distance, uint32_t b) override {
    record("wheel", p, b, kMouseHandled);
    lastAxis = axis;
    lastDistance = distance;
    return true;
  }
  std::vector<std::string> kinds() const {
    std::vector<std::string> k;
    for (const Event& e : events) k.push_back(e.kind);
    return k;
  }
  int count(const std::string& kind) const {
    int n = 0;
    for (const Event& e : events) n += e.kind == kind;
    return n;
  }
  // The result points into events, so recording another event may invalidate it. It is null when
  // no event of that kind was logged.
  const Event* last(const std::string& kind) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }
  std::function<void(const std::string&)> onEvent;
  std::vector<Event> events;
  MouseResult answer;
  WheelAxis lastAxis = WheelAxis::kVertical;
  float lastDistance = 0;

 private:
  MouseResult record(const char* kind, const Point& p, uint32_t b, MouseResult r) {
    // Stored before the hook runs, so the hook finds its own event in the list. The answer r is a
    // copy, so it need not be read from the view after a hook that removes it.
    events.push_back({kind, p, b});
    if (onEvent) onEvent(kind);
    return r;
  }
};

// Counts what a listener hears.
struct RecordingListener : ControlListener {
  void valueChanged(Control* c) override {
    ++changes;
    // Only labels and controls derived from them add a text, so texts can be shorter than values.
    if (auto* label = dynamic_cast<TextLabel*>(c)) texts.push_back(label->getText());
    values.push_back(c->getValue());
  }
  void controlBeginEdit(Control*) override { ++begins; }
  void controlEndEdit(Control*) override { ++ends; }
  int changes = 0, begins = 0, ends = 0;
  std::vector<std::string> texts;
  std::vector<float> values;
};

// A headless frame on a manual clock, closed at the end of the test.
class HeadlessFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunLoop::get().setClock(&clock);
    frame = new Frame({0, 0, 200, 100});
    frame->setBackgroundColor({0, 0, 0, 255});
    ASSERT_TRUE(frame->open(nullptr, PlatformType::kHeadless));
  }
  void TearDown() override {
    // The frame closes while the clock is still in place. Only then does the loop drop the clock,
    // which dies with the fixture.
    if (frame) frame->close();
    RunLoop::get().setClock(nullptr);
  }
  Color pixel(int x, int y) {
    Color c{};
    EXPECT_TRUE(frame->readPixel(x, y, c)) << x << "," << y;
    return c;
  }
  void click(Point p, uint32_t buttons = Buttons::kLeft) {
    frame->platformMouseDown(p, buttons);
    frame->platformMouseUp(p, buttons);
  }
  // Sends one event per byte, so it suits ASCII only. The step through unsigned char keeps a
  // negative char from turning into a huge character code.
  void type(const std::string& ascii) {
    for (char ch : ascii)
      frame->platformKeyDown({static_cast<uint32_t>(static_cast<unsigned char>(ch)), VirtualKey::kNone, 0});
  }
  void key(VirtualKey k) { frame->platformKeyDown({0, k, 0}); }

  ManualClock clock;
  Frame* frame = nullptr;
};

inline bool sameColor(const Color& a, const Color& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

}  // namespace tktest

namespace krvtk {
// Declared in krvtk because argument-dependent lookup searches the namespace of the type. int()
// makes the channels print as numbers rather than characters.
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << "," << int(c.alpha) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
}  // namespace krvtk
