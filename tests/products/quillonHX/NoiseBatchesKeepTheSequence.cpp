// The noise floor drawn a chunk at a time is the sequence of single updates,
// in each build of the vector passes.
#include <gtest/gtest.h>

#include <vector>

#include "KRVNoiseState.h"
#include "KRVVectorPath.h"

TEST(NoiseBatches, EveryBuildGivesTheSequenceOfSingleUpdates) {
  for (const KRVVectorPath path : {KRVVectorPath::kPortable, KRVVectorPath::kAvx2}) {
    if (!krvVectorPathSupported(path)) continue;
    const KRVVectorPath previous = krvVectorPath();
    ASSERT_TRUE(krvUseVectorPath(path));
    KRVNoiseState single, batched;
    std::vector<double> expected, got;
    for (const int32_t n : {1, 2, 3, 127, 128, 64, 5, 0, 128}) {
      for (int32_t i = 0; i < n; ++i) expected.push_back(single.next());
      double out[KRVNoiseState::kBatch + 4];
      batched.fill(out, n);
      got.insert(got.end(), out, out + n);
    }
    krvUseVectorPath(previous);
    EXPECT_EQ(got, expected) << (path == KRVVectorPath::kAvx2 ? "AVX2" : "portable");
    EXPECT_EQ(batched.s1, single.s1);
    EXPECT_EQ(batched.s2, single.s2);
    EXPECT_EQ(batched.s3, single.s3);
  }
}
