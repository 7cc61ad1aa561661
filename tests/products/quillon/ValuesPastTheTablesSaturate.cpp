#include <gtest/gtest.h>

#include <functional>

#include "QuillonEngineHarness.h"

using namespace quillonTest;

namespace {

constexpr int kFrames = 12000;

using Change = std::function<void(quillonEffect&)>;

// Output of a configured engine after `change`, on a signal with bursts.
std::vector<float> render(const Change& change, bool stereo = true) {
  quillonEffect engine;
  configure(engine, {{kQuillonProcess, 1.0}, {kQuillonAttackRatio, 0.3}, {kQuillonCompression, 0.6}});
  change(engine);
  const std::vector<float> left = burstSignal(kFrames), right = burstSignal(kFrames, 0.9);
  std::vector<float> outL, outR;
  runBlocks(engine, left, stereo ? &right : nullptr, outL, outR, {128});
  outL.insert(outL.end(), outR.begin(), outR.end());
  return outL;
}

}  // namespace

TEST(PlainGuards, HugeValuesSaturateIntoTheLastStep) {
  // Ratio past the table clamps to 10:1; an AttackRatio past the table runs ten steps.
  EXPECT_EQ(render([](quillonEffect& e) { e.setParameter(kQuillonRatio, 1e20); }),
            render([](quillonEffect& e) { e.setParameter(kQuillonRatio, 1.0); }));
  EXPECT_EQ(render([](quillonEffect& e) { e.setParameter(kQuillonAttackRatio, 1e20); }),
            render([](quillonEffect& e) { e.setParameter(kQuillonAttackRatio, 0.5); }));
  EXPECT_EQ(render([](quillonEffect& e) { e.setParameter(kQuillonAttackRatio, -1e20); }),
            render([](quillonEffect& e) { e.setParameter(kQuillonAttackRatio, 0.5); }));
}
