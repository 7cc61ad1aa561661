// The noise floor drawn two updates at a time, as the kernels' filter loops
// draw it (with the scalar state or with the generators in vector lanes), is
// the sequence of single updates in order.
#include <gtest/gtest.h>

#include <vector>

#include "KRVNoiseState.h"

namespace {

template <typename Noise>
void expectTheSequenceOfSingleUpdates(const char* what) {
  KRVNoiseState single, state;
  Noise paired(state);
  std::vector<double> expected, got;
  // Long enough for every generator to wrap its shifted bits several times.
  for (int32_t i = 0; i < 4096; ++i) {
    expected.push_back(single.next());
    expected.push_back(single.next());
    const KRVDouble2 pair = paired.nextPair();
    got.push_back(pair[0]);
    got.push_back(pair[1]);
  }
  paired.storeTo(state);
  EXPECT_EQ(got, expected) << what;
  EXPECT_EQ(state.s1, single.s1) << what;
  EXPECT_EQ(state.s2, single.s2) << what;
  EXPECT_EQ(state.s3, single.s3) << what;
}

}  // namespace

TEST(NoisePairs, GiveTheSequenceOfSingleUpdatesFirstInLaneZero) {
  expectTheSequenceOfSingleUpdates<KRVNoiseState>("scalar state");
  expectTheSequenceOfSingleUpdates<KRVNoiseLanes>("generators in vector lanes");
}
