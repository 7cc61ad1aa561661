/*
 * Checks that audio passes through bit for bit on both bypass routes: the separate bypass call,
 * and normal processing with slot 0 at zero. The input is salted with values that careless
 * arithmetic would alter, and each route is tried with a stereo and a mono input. Further tests
 * cover the meter while bypassed, the readings of a fresh engine, and output buffers that alias
 * the inputs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "QuillonTestSignals.h"

using namespace quillonTest;

namespace {

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
  // Comparing bytes is stricter than comparing floats: a NaN never equals itself, and -0.0f equals
  // 0.0f, so operator== would reject a correct copy of the first and miss a lost sign on the
  // second.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

std::vector<float> oddSamples() {
  std::vector<float> in = burstSignal(3000);
  in[10] = std::numeric_limits<float>::quiet_NaN();
  in[11] = -0.0f;
  in[12] = std::numeric_limits<float>::infinity();
  in[13] = 1e-40f;  // subnormal
  return in;
}

}  // namespace

TEST(PlainBypass, MasterBypassCopiesEveryBitAndSettlesTheMeter) {
  quillonEffect engine;
  configure(engine, {{5, 1.0}});
  const std::vector<float> loud = nyquistTone(0.9, 48000);
  std::vector<float> outL, outR;
  runBlocks(engine, loud, &loud, outL, outR, {480});
  double meter = 0.0;
  engine.getMeterValue(13, &meter);
  // The final meter check means something only if the reading starts well above zero, so this
  // stops the test if no reduction has built up.
  ASSERT_GT(meter, 0.3) << "the loud tone was compressed";

  const std::vector<float> left = oddSamples(), right = burstSignal(3000, 2.0);
  for (bool stereo : {true, false}) {
    std::vector<float> bl(left.size()), br(left.size());
    float* inputs[3] = {const_cast<float*>(left.data()), stereo ? const_cast<float*>(right.data()) : nullptr, nullptr};
    float* outputs[3] = {bl.data(), br.data(), nullptr};
    engine.bypassFloat(inputs, outputs, int32_t(left.size()));
    EXPECT_TRUE(sameBits(bl, left));
    EXPECT_TRUE(sameBits(br, stereo ? right : left)) << "a mono call copies the first channel";
  }
  // The same engine keeps running, so these 96000 samples, two seconds at 48 kHz, give the meter
  // time to fall from the reading taken above.
  const std::vector<float> silence(96000, 0.0f);
  std::vector<float> tmpL(silence.size()), tmpR(silence.size());
  float* inputs[3] = {const_cast<float*>(silence.data()), const_cast<float*>(silence.data()), nullptr};
  float* outputs[3] = {tmpL.data(), tmpR.data(), nullptr};
  engine.bypassFloat(inputs, outputs, int32_t(silence.size()));
  engine.getMeterValue(13, &meter);
  EXPECT_LT(meter, 1e-3) << "the meter relaxes toward no reduction while bypassed";
}

TEST(PlainBypass, ProcessOffCopiesLikeTheMasterBypass) {
  const std::vector<float> left = oddSamples(), right = burstSignal(3000, 0.5);
  for (bool stereo : {true, false}) {
    quillonEffect engine;
    configure(engine, {{0, 0.0}});
    std::vector<float> outL, outR;
    runBlocks(engine, left, stereo ? &right : nullptr, outL, outR, {64});
    EXPECT_TRUE(sameBits(outL, left));
    EXPECT_TRUE(sameBits(outR, stereo ? right : left));
  }
}

TEST(PlainBypass, FreshEngineShowsNoReductionAndZeroLatency) {
  quillonEffect engine;
  double meter = -1.0;
  EXPECT_TRUE(engine.getMeterValue(13, &meter));
  EXPECT_NEAR(meter, 0.0, 1e-9);
  double untouched = 0.25;
  EXPECT_FALSE(engine.getMeterValue(17, &untouched));
  // A slot that is not a meter must return false and leave the caller's value alone.
  EXPECT_EQ(untouched, 0.25);
  EXPECT_EQ(engine.getLatency(), 0);
  EXPECT_EQ(engine.master, nullptr);
}

TEST(PlainBypass, SwappedBuffersKeepBothChannels) {
  // The host may hand the right input back as the left output and vice versa.
  const std::vector<float> left = burstSignal(300), right = burstSignal(300, 2.0);
  std::vector<float> a = left, b = right;
  quillonEffect engine;
  configure(engine, {});
  // Each output is the other channel's input, so copying one whole channel first would overwrite
  // the other before it is read. Both samples have to be read before either is written.
  float* inputs[3] = {a.data(), b.data(), nullptr};
  float* outputs[3] = {b.data(), a.data(), nullptr};
  engine.bypassFloat(inputs, outputs, int32_t(a.size()));
  EXPECT_TRUE(sameBits(b, left));
  EXPECT_TRUE(sameBits(a, right));
}
