/*
 * Checks which channel pointers and how many frames the engine receives from the mono and stereo
 * renders, and that one call walks through its whole range of contexts. The engine records the
 * pointers from its last run, so they are compared by address with the fixture's buffers.
 */
#include "RenderContextFixture.h"

using RenderHandsChannels = RenderContextFixture;

TEST_F(RenderHandsChannels, MonoGetsANullSecondChannelAndStereoTwo) {
  renderMonoOnce();
  EXPECT_EQ(engine->lastInputs[0], left);
  EXPECT_EQ(engine->lastOutputs[0], outLeft);
  EXPECT_EQ(engine->lastInputs[1], nullptr);
  EXPECT_EQ(engine->lastOutputs[1], nullptr);

  renderStereoOnce();
  EXPECT_EQ(engine->lastInputs[1], right);
  EXPECT_EQ(engine->lastOutputs[1], outRight);
  // Channels beyond the stereo pair have to be null, not left over or unset.
  for (int c = 2; c < TestEditionEngine::kChannels; ++c) {
    EXPECT_EQ(engine->lastInputs[c], nullptr);
    EXPECT_EQ(engine->lastOutputs[c], nullptr);
  }
}

TEST_F(RenderHandsChannels, AZeroLengthBlockLeavesThePeaksAndRunsHarmlessly) {
  left[0] = 0.8f;
  taps[0] = 0.1f;
  taps[1] = 0.2f;
  frames = 0;
  renderStereoOnce();
  EXPECT_EQ(engine->lastFrames, 0);
  EXPECT_EQ(taps[0], 0.1f);
  EXPECT_EQ(taps[1], 0.2f);
}

TEST_F(RenderHandsChannels, EveryContextOfACallIsRendered) {
  exchange.slots[kKRVHostParameterCount] = 0.5f;
  // The same context twice: the queued value is applied in the first pass and marked as taken, so
  // two process runs share one parameter call.
  void* contexts[2] = {&ctx, &ctx};
  renderStereo(contexts, contexts + 2);
  EXPECT_EQ(engine->processCount, 2);
  EXPECT_EQ(engine->parameterCallCount(kKRVHostParameterCount), 1) << "the second pass finds it taken";
}
