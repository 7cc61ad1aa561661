// On/off and kick buttons: what a click, a wheel turn and a modifier click
// publish, and which frame each draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ControlProbes.h"
#include "KRVKickButton.h"
#include "KRVOnOffButton.h"
#include "KRVProductHooks.h"

namespace {

constexpr int32_t kTag = 1;  // a stored slot of the test edition
const KRVRect kRect{0, 0, 40, 20};

struct Pressed {
  KRVMouseResult answer;
  std::vector<Publication> published;
  double value;
};

// Runs one mouse press on a fresh button and answers its result, what was published and the value
// left behind. A defaultValue of -1 means the button keeps the default it was built with.
Pressed press(double start, KRVButtonState buttons, double defaultValue = -1) {
  KRVOnOffButton button(kRect, kTag, nullptr);
  // Declared after the button so that it is destroyed first, and its destructor can clear the link
  // while the button still exists.
  RecordingView view(&button);
  // NaN compares false with everything, so the first test alone would treat it like the -1 marker;
  // isnan lets the NaN row through.
  if (defaultValue >= 0 || std::isnan(defaultValue)) button.setDefaultValue(defaultValue);
  // Setting the value publishes nothing, which is why the right click row can expect an empty
  // list.
  button.setValue(start);
  const KRVMouseResult answer = button.onMouseDown({5, 5}, buttons);
  return {answer, view.published, button.getValue()};
}

}  // namespace

TEST(OnOffButton, ClickTogglesAndModifierClickRestoresTheDefaultInOneEdit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double d = getParameterDefault(kTag);
  const struct {
    const char* what;
    double start;
    KRVButtonState buttons;
    double defaultValue;
    KRVMouseResult answer;
    std::vector<double> published;
    // True where the publication must fall between beginEdit and endEdit. Only the default
    // restores do so; a plain toggle publishes outside an edit.
    bool bracketed;
  } cases[] = {
      {"off toggles on", 0.4, kLeft, -1, 3, {1.0}, false},
      {"0.5 counts as on", 0.5, kLeft, -1, 3, {0.0}, false},
      {"on toggles off", 1.0, kLeft, -1, 3, {0.0}, false},
      {"control restores", 1.0, kLeft | kKRVButtonControl, -1, 3, {d}, true},
      {"alt restores", 1.0, kLeft | kKRVButtonAlt, -1, 3, {d}, true},
      {"a NaN default keeps the value", 1.0, kLeft | kKRVButtonControl, nan, 3, {1.0}, true},
      {"right click does nothing", 0.4, kKRVButtonRight, -1, 2, {}, false},
      {"shift is a plain click", 0.0, kLeft | kKRVButtonShift, -1, 3, {1.0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Pressed p = press(c.start, c.buttons, c.defaultValue);
    EXPECT_EQ(p.answer, c.answer);
    // Stops the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(p.published.size(), c.published.size());
    for (size_t i = 0; i < p.published.size(); ++i) {
      EXPECT_DOUBLE_EQ(p.published[i].value, c.published[i]);
      EXPECT_EQ(p.published[i].editing, c.bracketed);
    }
    // With nothing published, the value itself is checked too, so a silent change would not go
    // unnoticed.
    if (c.published.empty()) {
      EXPECT_DOUBLE_EQ(p.value, c.start);
    }
  }
}

TEST(OnOffButton, WheelSwitchesPastATenthOfANotchAndAlwaysPublishes) {
  // A positive distance switches off and a negative one on, but only when its size is above 0.1:
  // -0.11 takes 0.4 to 1.0, while -0.1 leaves 0.0 alone. Rows that change nothing still expect
  // their value to be sent.
  const struct {
    double start;
    float distance;
    double published;
  } cases[] = {
      {1.0, 0.05f, 1.0}, {1.0, 1.0f, 0.0},  {1.0, -1.0f, 1.0}, {0.0, -1.0f, 1.0},
      {0.0, 1.0f, 0.0},  {0.0, -0.1f, 0.0}, {0.5, 0.2f, 0.0},  {0.4, -0.11f, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.distance);
    KRVOnOffButton button(kRect, kTag, nullptr);
    RecordingView view(&button);
    button.setValue(c.start);
    EXPECT_TRUE(button.onWheel({1, 1}, c.distance, 0));
    // Comparing whole lists also demands exactly one publication per turn.
    EXPECT_EQ(view.values(), std::vector<double>{c.published});
  }
}

TEST(OnOffButton, DrawsTheLowerHalfOfItsStripWhenOn) {
  // The height is odd on purpose of the check: half of 41 is 20.5, yet the second frame must start
  // at the whole pixel 20.
  SizedBitmap strip(40, 41);
  const struct {
    double value;
    double y;
  } cases[] = {{0.0, 0}, {0.49, 0}, {0.5, 20}, {1.0, 20}};
  for (const auto& c : cases) {
    KRVOnOffButton button(kRect, kTag, &strip);
    button.setValue(c.value);
    EXPECT_DOUBLE_EQ(drawnOffset(button).y, c.y) << c.value;
  }
  KRVOnOffButton bare(kRect, kTag, nullptr);
  EXPECT_DOUBLE_EQ(drawnOffset(bare).y, -1) << "no bitmap, nothing drawn";
  EXPECT_EQ(bare.onMouseDown({1, 1}, kLeft), kKRVMouseHandledNoMoreEvents) << "still takes clicks";
}

TEST(KickButton, PressPublishesOneReleaseFallsBackSilently) {
  // Three frames of 20 pixels each: idle at 0, hovered at 20 and pressed at 40.
  SizedBitmap strip(40, 60);
  KRVKickButton kick(kRect, 13);
  kick.setBitmap(&strip);
  RecordingView view(&kick);
  EXPECT_DOUBLE_EQ(kick.getValue(), 0.0) << "starts at 0 whatever its slot's default";
  EXPECT_DOUBLE_EQ(drawnOffset(kick).y, 0);
  EXPECT_EQ(kick.onMouseEntered({1, 1}, 0), kKRVMouseHandled);
  EXPECT_DOUBLE_EQ(drawnOffset(kick).y, 20) << "hovered";
  EXPECT_EQ(kick.onMouseDown({1, 1}, kLeft), kKRVMouseHandled) << "so the release arrives";
  EXPECT_DOUBLE_EQ(drawnOffset(kick).y, 40) << "pressed";
  EXPECT_EQ(kick.onMouseExited({50, 1}, kLeft), kKRVMouseHandled);
  // The release comes at x = 50, outside the 40 pixel wide button, and after the exit. It must
  // still end the press, and since the pointer is gone the idle frame returns rather than the
  // hovered one.
  EXPECT_EQ(kick.onMouseUp({50, 1}, 0), kKRVMouseHandled);
  EXPECT_EQ(view.values(), std::vector<double>{1.0}) << "the release is not published";
  EXPECT_DOUBLE_EQ(kick.getValue(), 0.0);
  EXPECT_DOUBLE_EQ(drawnOffset(kick).y, 0);
  EXPECT_EQ(kick.onMouseDown({1, 1}, kKRVButtonRight), kKRVMouseHandledNoMoreEvents);
  // The count is still the single publication of the earlier left press.
  EXPECT_EQ(view.published.size(), 1u) << "right click changes nothing";
  EXPECT_FALSE(kick.isPressed());
}
