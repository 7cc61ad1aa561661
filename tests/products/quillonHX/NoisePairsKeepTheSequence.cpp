// The noise floor drawn two updates at a time, or drawn ahead, as the kernels
// draw it, is the sequence of single updates in order.
#include <gtest/gtest.h>

#include <vector>

#include "KRVNoiseState.h"

TEST(NoisePairs, GiveTheSequenceOfSingleUpdatesFirstInLaneZero) {
  KRVNoiseState single, paired;
  std::vector<double> expected, got;
  // Long enough for every generator to wrap its shifted bits several times.
  for (int32_t i = 0; i < 4096; ++i) {
    expected.push_back(single.next());
    expected.push_back(single.next());
    const KRVDouble2 pair = paired.nextPair();
    got.push_back(pair[0]);
    got.push_back(pair[1]);
  }
  EXPECT_EQ(got, expected);
  EXPECT_EQ(paired.s1, single.s1);
  EXPECT_EQ(paired.s2, single.s2);
  EXPECT_EQ(paired.s3, single.s3);
}

// The kernels read the values drawn ahead, use a chunk's worth (odd counts for
// mono, none, all), and draw the owed ones again partly in a loop and the rest
// at its end: what they read stays the sequence of single updates.
TEST(NoiseAhead, ReadsTheSequenceOfSingleUpdatesHoweverUsedAndRedrawn) {
  KRVNoiseState single;
  KRVNoiseAhead ahead;
  struct Round {
    int32_t used, drawnInLoop;
  };
  const Round rounds[] = {{128, 64}, {96, 48}, {47, 47}, {0, 0}, {1, 0}, {128, 10}, {77, 3}, {2, 1}, {128, 64}};
  std::vector<double> expected, got;
  for (int32_t repeat = 0; repeat < 40; ++repeat) {
    for (const Round& round : rounds) {
      for (int32_t i = 0; i < round.used; ++i) {
        expected.push_back(single.next());
        got.push_back(ahead.next[i]);
      }
      ahead.use(round.used);
      KRVNoiseRefill refill(ahead);
      for (int32_t i = 0; i < round.drawnInLoop; ++i) refill.pairAt(ahead, i);
      refill.finish(ahead, round.drawnInLoop);
    }
  }
  EXPECT_EQ(got, expected);
  // Past the values held: a full buffer's worth ahead of what was read.
  for (double v : ahead.next) EXPECT_EQ(v, single.next());
  EXPECT_EQ(ahead.generator.s1, single.s1);
  EXPECT_EQ(ahead.generator.s2, single.s2);
  EXPECT_EQ(ahead.generator.s3, single.s3);
}
