// The gain-reduction needle under a test clock: each meter value shows one
// update interval late, the needle runs straight between two values and on
// along the same slope, the first value after open only starts the clock,
// and the reset tag parks the needle. Only the part inside the meter shows.
#include "CQuillonVuMeter2.h"
#include "KRVGuiCommandTag.h"
#include "PanelFixture.h"

namespace {

constexpr int32_t kMeterSlot = 17;

class Needle : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(wrapper.openHeadless()); }
  // One idle tick at the clock's time; the needle's value then.
  double tickAt(uint32_t now) {
    ticks.now = now;
    wrapper.panel()->idle();
    return wrapper.panel()->getMeter()->getValue();
  }
  void meterValue(double v, uint32_t now) {
    ticks.now = now;
    wrapper.setParameterFromHost(kMeterSlot, v);
  }

  TestTicks ticks{1'000'000};
  PanelWrapper wrapper;
};

TEST_F(Needle, ReplaysTheLastStepOneIntervalLateAndCarriesOn) {
  const uint32_t t = 2'000'000;
  meterValue(0.2, t - 100);
  meterValue(0.6, t);
  const struct {
    uint32_t at;
    double needle;
  } steps[] = {{t + 10, 0.2}, {t + 50, 0.4}, {t + 100, 0.6}, {t + 150, 0.8}, {t + 300, 1.0}, {t - 5, 0.6}};
  // The last step: a clock behind the last value (it wrapped) shows that value.
  for (const auto& s : steps) EXPECT_NEAR(tickAt(s.at), s.needle, 1e-12) << int64_t(s.at) - t;
}

TEST_F(Needle, TheFirstValueAfterOpenOnlyStartsTheClock) {
  meterValue(0.9, 2'000'000);
  EXPECT_EQ(tickAt(2'000'000), 0.0);
  EXPECT_LT(tickAt(2'000'033), 0.9 * 40 / 2e6) << "the interval is the whole tick count";
  EXPECT_LT(tickAt(2'001'000), 0.001);
}

TEST_F(Needle, TheResetTagParksTheNeedleUntilNewValuesArrive) {
  meterValue(0.3, 1'000'100);
  meterValue(0.5, 1'000'200);
  tickAt(1'000'210);
  EXPECT_NEAR(tickAt(1'000'250), 0.4, 1e-12);
  wrapper.setParameterFromHost(kTagMeterReset, 1.0);
  EXPECT_EQ(wrapper.panel()->getMeter()->getValue(), 0.0) << "at once";
  for (uint32_t at : {1'000'260u, 1'000'300u, 1'005'000u}) EXPECT_EQ(tickAt(at), 0.0) << at;
  meterValue(0.4, 1'005'100);
  meterValue(0.8, 1'005'200);
  EXPECT_NEAR(tickAt(1'005'210), 0.4, 1e-12);
  EXPECT_NEAR(tickAt(1'005'250), 0.6, 1e-12) << "moving again";
}

TEST_F(Needle, ShowsOnlyInsideTheMeter) {
  Halcyra::KRVFrame* frame = wrapper.getKRVFrame();
  auto pixelsAt = [&](double needle) {
    wrapper.panel()->getMeter()->setValue(needle);
    frame->invalid();
    frame->updateNow();
    std::vector<krvtk::Color> pixels;
    // On the needle's line straight up: inside the meter, and below it on the panel.
    for (int y : {80, 100, 112, 130, 150}) {
      krvtk::Color c;
      EXPECT_TRUE(frame->readPixel(315, y, c));
      pixels.push_back(c);
    }
    return pixels;
  };
  const auto resting = pixelsAt(0.0);
  const auto upright = pixelsAt(0.5);
  auto same = [](const krvtk::Color& a, const krvtk::Color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  };
  EXPECT_FALSE(same(resting[0], upright[0])) << "the needle crosses the scale";
  EXPECT_FALSE(same(resting[1], upright[1]));
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(same(resting[i], upright[i])) << "nothing below the meter, row " << i;
}

}  // namespace
