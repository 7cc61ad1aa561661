/*
 * Checks what a render writes to the meter taps: input peak in tap 0, output peak in tap 1, gain
 * reduction in tap 2 and the custom meters from tap 3 on. The two peaks only grow until someone
 * resets them, whereas the other written taps are replaced according to the engine's answer.
 * Custom values carry an offset of 0.1.
 */
#include <cmath>
#include <limits>

#include "RenderContextFixture.h"

using RenderWritesMeters = RenderContextFixture;

TEST_F(RenderWritesMeters, PeakTapsKeepTheLargestMagnitudeOfTheFirstChannelOnly) {
  taps[0] = 0.3f;
  left[2] = -0.2f;
  left[5] = -0.6f;
  right[1] = 0.99f;  // the second channel is never measured
  renderStereoOnce();
  EXPECT_FLOAT_EQ(taps[0], 0.6f);
  EXPECT_FLOAT_EQ(taps[1], 0.3f);  // the test engine halves the signal
  left[5] = 0.1f;
  renderStereoOnce();
  EXPECT_FLOAT_EQ(taps[0], 0.6f) << "the taps accumulate; the host resets them";
}

TEST_F(RenderWritesMeters, LoudRightSilentLeftShowsNoInputPeak) {
  for (float& s : right) s = 0.9f;
  renderStereoOnce();
  EXPECT_EQ(taps[0], 0.0f);
  EXPECT_EQ(taps[1], 0.0f);
}

TEST_F(RenderWritesMeters, CustomTapsMapTheEngineValueIntoPointOneToOnePointOne) {
  struct Case {
    double engineValue;
    bool answers;
    float tap;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The value is limited to 0..1 and then raised by 0.1: 0.5 gives 0.6 and 7.0 gives 1.1. Infinity
  // is not limited to 1 but treated like NaN, as 0. A declined meter gets 1.2345679, which lies
  // outside 0.1..1.1 and so cannot be mistaken for a value.
  const Case cases[] = {{0.5, true, 0.6f},  {7.0, true, 1.1f}, {nan, true, 0.1f},       {inf, true, 0.1f},
                        {-3.0, true, 0.1f}, {0.0, true, 0.1f}, {0.3, false, 1.2345679f}};
  const int32_t meter = gMeterParameterList[1];  // slot 9 of the test edition
  ASSERT_EQ(meter, 9);
  for (const Case& c : cases) {
    engine->meterValues[meter] = c.engineValue;
    engine->meterAnswers[meter] = c.answers;
    renderStereoOnce();
    // Custom taps follow the list order, so list entry 1 goes to tap 3 + 1, whatever its slot
    // number is.
    EXPECT_EQ(taps[3 + 1], c.tap) << "engine value " << c.engineValue;
  }
}

TEST_F(RenderWritesMeters, GainReductionTapTakesTheMeterSlotAndUnlistedTapsStayUntouched) {
  engine->meterValues[kKRVMeterSlot] = 0.25;
  engine->meterAnswers[kKRVMeterSlot] = true;
  taps[5] = 42.0f;
  renderStereoOnce();
  EXPECT_EQ(taps[2], 0.25f);
  EXPECT_EQ(taps[3], float(0.25 + 0.10000000149011612)) << "custom meter 0 is the meter slot too";
  EXPECT_EQ(taps[5], 42.0f) << "only the listed meters are written";
}

// Unlike a custom meter, a declined gain reduction has no marker value; the old 0.7 must not
// remain.
TEST_F(RenderWritesMeters, ADeclinedGainReductionMeterPublishesZero) {
  engine->meterAnswers[kKRVMeterSlot] = false;
  taps[2] = 0.7f;
  renderStereoOnce();
  EXPECT_EQ(taps[2], 0.0f);
}
