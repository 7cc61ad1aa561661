/*
 * Renders a generated signal through hosted sessions of the plug-in and compares the samples bit
 * for bit with the engine driven directly, with the untouched input, or with renders in other
 * block sizes. A session is opened, given its preset or targets, and then rendered, which also
 * fills the statistics the tests check. Sessions carry parameter values and engine state, so each
 * compared render gets a new one. The remaining tests cover how automation points, targets and the
 * gain reduction meter are handled.
 */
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
  // Takes its parameter values from the session, so any preset has to be selected before this is
  // called.
  QuillonHXEffect engine;
  // The detour through float rounds as a 32-bit host interface does. A value such as 0.1 changes
  // slightly on the way, and handing over the full double could alter output bits.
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
    // The last block may be short: 96000 frames in blocks of 333 end with one of 96.
    const int32_t count = int32_t(std::min<int64_t>(block, input.frames() - start));
    // Entries beyond the used channels stay null. The arrays limit this helper to 24 channels.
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

// Compares bytes rather than values, so 0.0 and -0.0 differ and equal NaN patterns match. The
// sizes are checked first because memcmp would otherwise read past the shorter channel.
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
  // Preset -1 leaves the session as opened. The block of 333 does not divide the signal evenly, so
  // a short last block is covered too.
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
    // Two silent renders would also be identical, so the signal must come through and the
    // compressor must be working.
    EXPECT_GT(stats.outputPeak, 0.0f);
    EXPECT_GT(stats.maxGainReductionDb, 0.0) << "the program material is compressed";
  }
}

TEST(DeliverableRendersLikeItsEngine, AutomationTakesEffectAtItsOwnFrameWhateverTheBlock) {
  const KRVHostAudio input = krvHostTestSignal(48000, 1.0);
  std::string error;
  auto plain = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(plain, nullptr) << error;
  const KRVHostAudio a = plain->render(input, 512, {}, nullptr);
  // Frame 24001 is no multiple of 64, 333 or 512, and at 65536 the whole render is a single block,
  // so the change falls inside a block for each size but 1.
  const int64_t frame = 24001;  // make-up gain from just past halfway
  KRVHostAudio first;
  for (const int32_t block : {1, 64, 333, 512, 65536}) {
    auto automated = KRVHostSession::open(hxBundle(), false, &error);
    ASSERT_NE(automated, nullptr) << error;
    KRVHostRenderStats stats;
    const KRVHostAudio b = automated->render(input, block, {{frame, "9", 0.9}, {frame, "Make-up", 0.95}}, &stats);
    EXPECT_EQ(stats.pointsPastEnd, 0);
    EXPECT_EQ(std::memcmp(a.channels[0].data(), b.channels[0].data(), size_t(frame) * sizeof(float)), 0)
        << "block " << block << ": nothing changes before the frame";
    EXPECT_NE(a.channels[0][size_t(frame)], b.channels[0][size_t(frame)]) << "block " << block << ": at the frame";
    // The render with block 1 becomes the reference for the larger blocks.
    if (first.channels.empty())
      first = b;
    else
      EXPECT_TRUE(sameBits(first, b)) << "block " << block;
  }
}

TEST(DeliverableRendersLikeItsEngine, PointsAtOrPastTheEndAreCountedAndNotApplied) {
  const KRVHostAudio input = krvHostTestSignal(48000, 0.1);
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(session, nullptr) << error;
  KRVHostRenderStats stats;
  // 0.1 s at 48000 Hz is 4800 frames, numbered 0 to 4799. The first point hits the last frame and
  // applies; the one at 4800 is already past the end.
  session->render(input, 512, {{4799, "9", 0.5}, {4800, "9", 0.9}, {999999, "bypass", 1.0}}, &stats);
  EXPECT_EQ(stats.frames, 4800);
  EXPECT_EQ(stats.pointsPastEnd, 2);
  // Still 0.5, so the 0.9 was counted but never reached the parameter.
  EXPECT_FLOAT_EQ(float(session->instance().value(session->slotId(9))), 0.5f);
}

TEST(DeliverableRendersLikeItsEngine, TheLargestGainReductionIsReadEveryMillisecondWhateverTheBlock) {
  for (const int rate : {44100, 48000}) {
    const KRVHostAudio input = krvHostTestSignal(rate, 2.0);
    // Negative means no reference yet; a measured reduction here is above 1 dB.
    double reference = -1.0;
    for (const int32_t block : {1, 7, 512, 65536}) {
      std::string error;
      auto session = KRVHostSession::open(hxBundle(), false, &error);
      ASSERT_NE(session, nullptr) << error;
      ASSERT_TRUE(session->setTarget("Compression", 0.9, &error)) << error;
      KRVHostRenderStats stats;
      session->render(input, block, {}, &stats);
      // Integer division: 44100 Hz gives a reading every 44 frames and 48000 Hz every 48.
      EXPECT_EQ(stats.meterInterval, rate / 1000) << rate;
      EXPECT_GT(stats.maxGainReductionDb, 1.0);
      if (reference < 0.0) reference = stats.maxGainReductionDb;
      // Exact equality is intended: readings at the same frames of the same output must agree to
      // the last bit, even when one block spans many readings.
      EXPECT_EQ(stats.maxGainReductionDb, reference) << rate << " Hz, block " << block;
    }
  }
}

// A DAW-like host reads the meter at block ends: whole blocks reach the
// plug-in, the output keeps its bits and the figure is the block ends' largest.
TEST(DeliverableRendersLikeItsEngine, MeterReadAtBlockEndsCutsNoBlockAndKeepsTheOutput) {
  const KRVHostAudio input = krvHostTestSignal(48000, 2.0);
  KRVHostAudio perMillisecond;
  KRVHostRenderStats fine;
  // The per-millisecond pass has to run first because the second pass is judged against its audio
  // and its figure.
  for (const bool atBlockEnds : {false, true}) {
    std::string error;
    auto session = KRVHostSession::open(hxBundle(), false, &error);
    ASSERT_NE(session, nullptr) << error;
    ASSERT_TRUE(session->setTarget("Compression", 0.9, &error)) << error;
    session->setMeterReadAtBlockEnds(atBlockEnds);
    KRVHostRenderStats stats;
    const KRVHostAudio out = session->render(input, 4096, {}, &stats);
    if (!atBlockEnds) {
      perMillisecond = out;
      fine = stats;
      continue;
    }
    EXPECT_EQ(stats.meterInterval, 4096);
    EXPECT_TRUE(sameBits(out, perMillisecond));
    EXPECT_GT(stats.maxGainReductionDb, 1.0);
    EXPECT_LE(stats.maxGainReductionDb, fine.maxGainReductionDb) << "fewer readings of the same meter";
  }
}

TEST(DeliverableRendersLikeItsEngine, TargetsAreSlotsNamesOrTheBypassAndNothingElse) {
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(session, nullptr) << error;
  struct Case {
    std::string target;
    std::string id;  // empty: refused with `reason`
    std::string reason;
  };
  // A number is taken as a slot and other text as a name, with case ignored. The full ids that
  // come back, such as "8: Compression", are not accepted as targets themselves.
  const Case cases[] = {
      {"8", "8: Compression", ""},
      {"Compression", "8: Compression", ""},
      {"compression", "8: Compression", ""},
      {"SC-hpf", "2: SC-HPF", ""},
      {"bypass", "MasterBypassID", ""},
      {"Bypass", "MasterBypassID", ""},
      {"-1", "", "unknown slot -1"},
      {"14", "", "unknown slot 14"},
      {"8: Compression", "", "unknown parameter '8: Compression'"},
      {"MasterBypassID", "", "unknown parameter"},
      {"Compresion", "", "unknown parameter 'Compresion' (the parameters: bypass, Process, Mode,"},
  };
  for (const Case& c : cases) {
    std::string reason, automation;
    EXPECT_EQ(session->targetId(c.target, &reason), c.id) << c.target;
    // The last field of the point, 3, is its line in the named file and returns in the message as
    // "points.txt:3: ".
    EXPECT_EQ(session->checkAutomation({{0, c.target, 0.5, 3}}, "points.txt", &automation), !c.id.empty()) << c.target;
    if (!c.id.empty()) continue;
    // rfind from position 0 tests for a prefix, so a case may give just the start of a long
    // message.
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    EXPECT_EQ(automation, "points.txt:3: " + reason);
  }
}

TEST(DeliverableRendersLikeItsEngine, TheBypassPassesTheInputThroughFromItsFrame) {
  const KRVHostAudio input = krvHostTestSignal(48000, 0.5);
  std::string error;
  auto set = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(set, nullptr) << error;
  ASSERT_TRUE(set->setTarget("bypass", 1.0, &error)) << error;
  // Bit equality over the whole length means bypass adds no delay, gain or fade.
  EXPECT_TRUE(sameBits(set->render(input, 512, {}, nullptr), input)) << "set before the render";

  auto automated = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(automated, nullptr) << error;
  // Frame 10000 lies inside the twentieth block of 512, so the switch must happen in mid-block.
  const int64_t frame = 10000;
  const KRVHostAudio out = automated->render(input, 512, {{frame, "bypass", 1.0}}, nullptr);
  const size_t rest = size_t(input.frames() - frame) * sizeof(float);
  for (size_t c = 0; c < 2; ++c) {
    // The part before the frame must differ from the input; otherwise a bypass active from the
    // start would pass as well.
    EXPECT_NE(std::memcmp(out.channels[c].data(), input.channels[c].data(), size_t(frame) * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(out.channels[c].data() + frame, input.channels[c].data() + frame, rest), 0) << c;
  }
}
