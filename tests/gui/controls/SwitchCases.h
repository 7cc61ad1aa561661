// The runs both straight switches go through alike, each over its own cases:
// wheel turns, the modifier click's restore and the frame each value draws.
// Fixture makes a switch of n positions as `control` with a RecordingView as
// `view`.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ControlProbes.h"
#include "KRVProductHooks.h"

struct SwitchWheelCase {
  int32_t positions;
  double start;
  float distance;
  double after;
};

template <class Fixture, size_t N>
void expectWheelTurns(const SwitchWheelCase (&cases)[N]) {
  for (const SwitchWheelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.positions << " positions at " << c.start << " by " << c.distance);
    Fixture s(c.positions);
    s.control.setValue(c.start);
    EXPECT_TRUE(s.control.onWheel({15, 30}, c.distance, 0));
    ASSERT_EQ(s.view.published.size(), 1u);
    EXPECT_DOUBLE_EQ(s.view.published[0].value, c.after);
    EXPECT_TRUE(s.view.published[0].editing);
    EXPECT_FALSE(s.control.isEditing());
  }
}

// A control- or alt-click at where publishes the tag's default in one edit.
template <class Fixture>
void expectModifierClickRestores(const KRVPoint& where) {
  for (KRVButtonState extra : {kKRVButtonControl, kKRVButtonAlt}) {
    SCOPED_TRACE(extra);
    Fixture s(3);
    s.control.setValue(1.0);
    EXPECT_EQ(s.control.onMouseDown(where, kLeft | extra), kKRVMouseHandledNoMoreEvents);
    ASSERT_EQ(s.view.published.size(), 1u);
    EXPECT_EQ(s.view.values(), std::vector<double>{getParameterDefault(s.control.getTag())});
    EXPECT_TRUE(s.view.published[0].editing);
    EXPECT_FALSE(s.control.isEditing());
  }
}

// Three positions over strip: value 0, 0.5 and 1 draw from the frame tops
// given, at the strip's left edge.
template <class Switch>
void expectFramesDrawnFrom(const KRVRect& rect, int32_t tag, SizedBitmap& strip, const double (&tops)[3]) {
  Switch drawn(rect, tag, &strip);
  drawn.positionCount = 3;
  const double values[3] = {0.0, 0.5, 1.0};
  for (int i = 0; i < 3; ++i) {
    drawn.setValue(values[i]);
    EXPECT_DOUBLE_EQ(drawnOffset(drawn).y, tops[i]) << values[i];
    EXPECT_DOUBLE_EQ(drawnOffset(drawn).x, 0.0) << values[i];
  }
}
