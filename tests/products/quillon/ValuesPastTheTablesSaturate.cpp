#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "QuillonTestSignals.h"

using namespace quillonTest;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kFrames = 12000;

using Change = std::function<void(quillonEffect&)>;

// Output of a configured engine after `change`, on a signal with bursts.
std::vector<float> render(const Change& change, bool stereo = true) {
  quillonEffect engine;
  configure(engine, {{0, 1.0}, {3, 0.3}, {5, 0.6}});
  change(engine);
  const std::vector<float> left = burstSignal(kFrames), right = burstSignal(kFrames, 0.9);
  std::vector<float> outL, outR;
  runBlocks(engine, left, stereo ? &right : nullptr, outL, outR, {128});
  outL.insert(outL.end(), outR.begin(), outR.end());
  return outL;
}

}  // namespace

TEST(PlainGuards, NonFiniteSamplesCountAsSilence) {
  const std::vector<float> clean = burstSignal(kFrames);
  std::vector<float> poisoned = clean, zeroed = clean;
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (int k = 0; k < 3; ++k) {
    const size_t at = size_t(2500 + 1000 * k);  // inside a loud burst and in the quiet bed
    poisoned[at] = bad[k];
    zeroed[at] = 0.0f;
  }
  for (bool stereo : {true, false}) {
    SCOPED_TRACE(stereo ? "stereo" : "mono");
    std::vector<float> outs[2][2];
    const std::vector<float>* inputs[2] = {&poisoned, &zeroed};
    for (int i = 0; i < 2; ++i) {
      quillonEffect engine;
      configure(engine, {{0, 1.0}});
      runBlocks(engine, *inputs[i], stereo ? inputs[i] : nullptr, outs[i][0], outs[i][1], {256});
    }
    EXPECT_EQ(outs[0][0], outs[1][0]);
    EXPECT_EQ(outs[0][1], outs[1][1]);
    for (float s : outs[0][0]) ASSERT_TRUE(std::isfinite(s));
  }
}

TEST(PlainGuards, NonFiniteRatesAreRefusedAndTheRateKept) {
  quillonEffect engine;
  for (double rate : {kNaN, kInf, -kInf}) EXPECT_FALSE(engine.setSampleRate(rate));
  const auto reference = render([](quillonEffect&) {});
  EXPECT_EQ(render([](quillonEffect& e) { e.setSampleRate(kNaN); }), reference);
  EXPECT_EQ(render([](quillonEffect& e) { e.setSampleRate(kInf); }), reference);
}

TEST(PlainGuards, RatesAreLimitedToTheEngineRange) {
  quillonEffect engine;
  EXPECT_FALSE(engine.setSampleRate(8000.0));
  EXPECT_FALSE(engine.setSampleRate(384000.0));
  EXPECT_TRUE(engine.setSampleRate(96000.0));
  EXPECT_EQ(render([](quillonEffect& e) { e.setSampleRate(8000.0); }),
            render([](quillonEffect& e) { e.setSampleRate(22050.0); }));
  EXPECT_EQ(render([](quillonEffect& e) { e.setSampleRate(1e9); }),
            render([](quillonEffect& e) { e.setSampleRate(192000.0); }));
}

TEST(PlainGuards, NonFiniteValuesLeaveEverySlotAsItWas) {
  const auto reference = render([](quillonEffect&) {});
  for (int slot = 0; slot <= 7; ++slot)
    for (double value : {kNaN, kInf, -kInf, 1e300}) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " value " << value);
      EXPECT_EQ(render([=](quillonEffect& e) { e.setParameter(slot, value); }), reference);
    }
}

TEST(PlainGuards, HugeValuesSaturateIntoTheLastStep) {
  // Ratio past the table clamps to 10:1; an AttackRatio past the table runs ten steps.
  EXPECT_EQ(render([](quillonEffect& e) { e.setParameter(2, 1e20); }),
            render([](quillonEffect& e) { e.setParameter(2, 1.0); }));
  EXPECT_EQ(render([](quillonEffect& e) { e.setParameter(3, 1e20); }),
            render([](quillonEffect& e) { e.setParameter(3, 0.5); }));
  EXPECT_EQ(render([](quillonEffect& e) { e.setParameter(3, -1e20); }),
            render([](quillonEffect& e) { e.setParameter(3, 0.5); }));
}

TEST(PlainGuards, SlotsWithoutAnEngineValueChangeNothing) {
  const auto reference = render([](quillonEffect&) {});
  for (int slot : {1, 8, 13, 22, 23, 28, 29, -1})
    EXPECT_EQ(render([=](quillonEffect& e) { e.setParameter(slot, 0.3); }), reference) << slot;
}
