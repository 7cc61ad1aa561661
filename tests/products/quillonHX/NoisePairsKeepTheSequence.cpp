// The noise floor drawn two updates at a time, as the kernels' filter loops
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
