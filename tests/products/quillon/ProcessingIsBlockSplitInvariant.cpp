/*
 * Holds the engine to two equalities: the output must not depend on how the host cuts the signal
 * into blocks, and the 64-bit path must agree with the 32-bit one once rounded to float. Each
 * comparison uses freshly configured engines, because filters, smoothers and noise carry over
 * between blocks. Both tests run in stereo and in mono, where the second input is null.
 */
#include <gtest/gtest.h>

#include <random>

#include "QuillonTestSignals.h"

using namespace quillonTest;

namespace {

constexpr int kFrames = 20000;

// Valve mode with a fast attack: every per-sample and per-block path is active.
void setUp(quillonEffect& engine) {
  // In the reference mapping Ratio 0.8333 is step 5, and AttackRatio 0 is step 0, with 56 filter
  // steps per rising sample.
  configure(engine, {{0, 1.0}, {2, 0.8333}, {3, 0.0}, {4, 0.3}, {5, 0.7}, {6, 0.2}, {7, 0.8}});
}

// The fixed seed repeats the same sizes on every run; zero-length blocks are included on purpose.
std::vector<int> randomBlocks() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> size(0, 700);
  std::vector<int> blocks(64);
  for (int& b : blocks) b = size(rng);
  blocks.push_back(1);  // never all zero
  return blocks;
}

}  // namespace

TEST(PlainBlockSplit, AnySplitGivesTheSameSamples) {
  const std::vector<float> left = burstSignal(kFrames), right = burstSignal(kFrames, 1.3);
  // Covers empty blocks, single frames and lengths on both sides of 64; short lists repeat until
  // the signal is used up.
  const std::vector<std::vector<int>> splits = {{0, 1}, {1}, {3}, {63}, {64}, {65}, {0, 65, 3, 64}, randomBlocks()};
  for (bool stereo : {true, false}) {
    quillonEffect whole;
    setUp(whole);
    std::vector<float> refL, refR;
    runBlocks(whole, left, stereo ? &right : nullptr, refL, refR, {kFrames});
    for (const auto& blocks : splits) {
      SCOPED_TRACE(testing::Message() << (stereo ? "stereo" : "mono") << ", first block " << blocks[0]);
      quillonEffect split;
      setUp(split);
      std::vector<float> outL, outR;
      runBlocks(split, left, stereo ? &right : nullptr, outL, outR, blocks);
      // Exact equality, with no tolerance: one differing bit in the carried state is a failure.
      EXPECT_EQ(outL, refL);
      EXPECT_EQ(outR, refR);
    }
  }
}

TEST(PlainBlockSplit, SixtyFourBitPathMatchesTheFloatPathAfterRounding) {
  const std::vector<float> left = burstSignal(kFrames), right = burstSignal(kFrames, 0.4);
  // Widening float to double is exact, so both engines receive the same numbers.
  const std::vector<double> leftD(left.begin(), left.end()), rightD(right.begin(), right.end());
  for (bool stereo : {true, false}) {
    SCOPED_TRACE(stereo ? "stereo" : "mono");
    quillonEffect single, wide;
    setUp(single);
    setUp(wide);
    std::vector<float> outL, outR;
    std::vector<double> outLD, outRD;
    runBlocks(single, left, stereo ? &right : nullptr, outL, outR, {100});
    runBlocks(wide, leftD, stereo ? &rightD : nullptr, outLD, outRD, {100});
    // Counting gives one number to report instead of a dump of 20000 samples.
    int mismatches = 0;
    for (int i = 0; i < kFrames; ++i)
      mismatches += float(outLD[size_t(i)]) != outL[size_t(i)] || float(outRD[size_t(i)]) != outR[size_t(i)];
    EXPECT_EQ(mismatches, 0);
    double a = 0, b = 0;
    EXPECT_TRUE(single.getMeterValue(13, &a));
    EXPECT_TRUE(wide.getMeterValue(13, &b));
    // The meter is compared unrounded, so the internal state must agree to the last bit.
    EXPECT_EQ(a, b);
  }
}
