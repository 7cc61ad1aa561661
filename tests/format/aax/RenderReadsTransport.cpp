/*
 * Checks how the host transport is turned into the time info that the engine reads through its
 * master link. The engine keeps a copy of that info from the moment it processes, which is what
 * the tests inspect. The info lives in the exchange block and persists between renders, so some
 * flags and values carry over from earlier blocks.
 */
#include "RenderContextFixture.h"

using RenderReadsTransport = RenderContextFixture;

TEST_F(RenderReadsTransport, TicksGivePpqPositionAndItsValidFlag) {
  transport.tempo = 97.5;
  transport.sampleLocation = 123456;
  // One quarter note is 960000 ticks, so this gives a position of 1.0, and the 1920000 used
  // further down gives 2.0.
  transport.ticks = 960000;
  renderStereoOnce();
  const KRVTimeInfo& info = engine->timeAtProcess;
  EXPECT_EQ(info.ppqPos, 1.0);
  EXPECT_EQ(info.tempo, 97.5);
  EXPECT_EQ(info.samplePos, 123456.0);
  EXPECT_EQ(info.flags & (kKRVPpqPosValid | kKRVTempoValid), kKRVPpqPosValid | kKRVTempoValid);

  // Tick zero gives position 0 with its valid flag cleared, while the tempo flag is left standing.
  transport.ticks = 0;
  renderStereoOnce();
  EXPECT_EQ(engine->timeAtProcess.ppqPos, 0.0);
  EXPECT_EQ(engine->timeAtProcess.flags & kKRVPpqPosValid, 0);
  EXPECT_NE(engine->timeAtProcess.flags & kKRVTempoValid, 0) << "the tempo flag stays once seen";
}

TEST_F(RenderReadsTransport, StartingAndStoppingSetsChangedAndTogglesPlaying) {
  renderStereoOnce();
  EXPECT_EQ(engine->timeAtProcess.flags & (kKRVTransportChanged | kKRVTransportPlaying), 0);
  transport.playing = true;
  renderStereoOnce();
  EXPECT_EQ(engine->timeAtProcess.flags & (kKRVTransportChanged | kKRVTransportPlaying),
            kKRVTransportChanged | kKRVTransportPlaying);
  transport.playing = false;
  renderStereoOnce();
  EXPECT_EQ(engine->timeAtProcess.flags & kKRVTransportPlaying, 0);
  EXPECT_NE(engine->timeAtProcess.flags & kKRVTransportChanged, 0) << "the changed flag is never cleared";
}

TEST_F(RenderReadsTransport, WithoutATransportTheTimeInfoKeepsItsValues) {
  transport.ticks = 1920000;
  renderStereoOnce();
  node.setTransport(nullptr);
  // If the render still read the transport, the position would now drop to 0; it stays at 2.0
  // because the node no longer has one.
  transport.ticks = 0;
  renderStereoOnce();
  EXPECT_EQ(engine->timeAtProcess.ppqPos, 2.0);
}

TEST_F(RenderReadsTransport, TheMasterLinkIsSetFromTheFirstBlockOn) {
  EXPECT_EQ(engine->master, nullptr);
  renderStereoOnce();
  EXPECT_EQ(engine->masterAtProcess, &exchange.master);
  EXPECT_EQ(engine->master->getTimeInfo(), &exchange.master.timeInfo);
}
