#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "KRV_AAX_PeakTap.h"

namespace {

// The rule as it reads: each sample in turn, the tap moves only to a strictly
// larger magnitude.
float sampleBySample(float tap, const std::vector<float>& samples) {
  for (float s : samples) {
    if (std::fabs(s) > tap) tap = std::fabs(s);
  }
  return tap;
}

uint32_t bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

}  // namespace

// Every length up to three lane groups plus a tail, an unusual sample in every
// position (or none), over taps and samples where a plain maximum would differ.
TEST(PeakTap, MatchesTheSampleBySampleRuleBitForBit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float taps[] = {0.0f, -0.0f, 0.03f, -2.0f, nan, -nan, inf};
  const float unusual[] = {-0.9f, 0.04f, nan, -nan, -inf, -0.0f};
  for (float tap : taps) {
    for (int32_t frames = 0; frames <= 29; ++frames) {
      for (int32_t at = 0; at <= frames; ++at) {
        for (float odd : unusual) {
          std::vector<float> samples(static_cast<size_t>(frames));
          for (int32_t j = 0; j < frames; ++j) samples[size_t(j)] = j % 3 == 0 ? -0.0f : -0.005f * float(j % 7);
          if (at < frames) samples[size_t(at)] = odd;
          EXPECT_EQ(bits(krvPeakTap(tap, samples.data(), frames)), bits(sampleBySample(tap, samples)))
              << "tap " << tap << ", " << frames << " frames, " << odd << " at " << at;
        }
      }
    }
  }
}
