#include <gtest/gtest.h>

#include <cstring>

#include "DeliverableSupport.h"
#include "KRVHostSession.h"
#include "KRVHostTestSignal.h"
#include "QuillonHXEffect.h"

namespace {

// The engine driven directly the way the render procedure drives it: the
// rate, every published slot as a 32-bit value, then block after block.
KRVHostAudio renderDirect(KRVHostSession& session, const KRVHostAudio& input, int32_t block) {
  QuillonHXEffect engine;
  engine.setSampleRate(double(float(input.rate)));
  for (int32_t slot = 0; slot < 16; ++slot) {
    const std::string id = session.slotId(slot);
    if (!id.empty()) engine.setParameter(slot, double(float(session.instance().value(id))));
  }
  const int channels = int(input.channels.size());
  KRVHostAudio out;
  out.rate = input.rate;
  out.channels.assign(size_t(channels), std::vector<float>(size_t(input.frames())));
  for (int64_t start = 0; start < input.frames(); start += block) {
    const int32_t count = int32_t(std::min<int64_t>(block, input.frames() - start));
    float* in[24] = {};
    float* o[24] = {};
    for (int c = 0; c < channels; ++c) {
      in[c] = const_cast<float*>(input.channels[size_t(c)].data()) + start;
      o[c] = out.channels[size_t(c)].data() + start;
    }
    engine.processFloat(in, o, count);
  }
  return out;
}

bool sameBits(const KRVHostAudio& a, const KRVHostAudio& b) {
  if (a.channels.size() != b.channels.size()) return false;
  for (size_t c = 0; c < a.channels.size(); ++c) {
    if (a.channels[c].size() != b.channels[c].size()) return false;
    if (std::memcmp(a.channels[c].data(), b.channels[c].data(), a.channels[c].size() * sizeof(float)) != 0)
      return false;
  }
  return true;
}

}  // namespace

TEST(DeliverableRendersLikeItsEngine, StereoAndMonoOutputIsBitIdenticalToTheEngineRunDirectly) {
  const KRVHostAudio signal = krvHostTestSignal(48000, 2.0);
  struct Case {
    bool mono;
    int32_t block;
    int32_t preset;
  };
  const Case cases[] = {{false, 512, -1}, {false, 333, 7}, {true, 256, 2}};
  for (const Case& c : cases) {
    std::string error;
    auto session = KRVHostSession::open(hxBundle(), c.mono, &error);
    ASSERT_NE(session, nullptr) << error;
    if (c.preset >= 0) {
      ASSERT_TRUE(session->selectPreset(c.preset, &error)) << error;
    }
    const KRVHostAudio input = krvHostFitChannels(signal, c.mono ? 1 : 2);
    KRVHostRenderStats stats;
    const KRVHostAudio hosted = session->render(input, c.block, {}, &stats);
    const KRVHostAudio direct = renderDirect(*session, input, c.block);
    EXPECT_TRUE(sameBits(hosted, direct)) << "mono " << c.mono << " block " << c.block;
    EXPECT_GT(stats.outputPeak, 0.0f);
    EXPECT_GT(stats.maxGainReductionDb, 0.0) << "the program material is compressed";
  }
}

TEST(DeliverableRendersLikeItsEngine, AutomationChangesTheSoundFromItsBlockOn) {
  const KRVHostAudio input = krvHostTestSignal(48000, 1.0);
  std::string error;
  auto plain = KRVHostSession::open(hxBundle(), false, &error);
  auto automated = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(automated, nullptr) << error;
  const std::vector<KRVHostAutomationPoint> points = {{24000, 9, 0.9}};  // make-up gain halfway
  const KRVHostAudio a = plain->render(input, 512, {}, nullptr);
  const KRVHostAudio b = automated->render(input, 512, points, nullptr);
  const size_t blockStart = 24000 / 512 * 512;
  EXPECT_EQ(std::memcmp(a.channels[0].data(), b.channels[0].data(), blockStart * sizeof(float)), 0)
      << "nothing changes before the block holding the frame";
  EXPECT_NE(std::memcmp(a.channels[0].data() + blockStart, b.channels[0].data() + blockStart, 512 * sizeof(float)), 0);
}
