/*
 * Takes the library named by KRV_TEST_PLAIN_LIBRARY through one session that is described,
 * changed, rendered and saved, then restores the saved chunk into a second session and compares
 * the slot that was changed.
 */
#include <gtest/gtest.h>

#include "KRVHostSession.h"
#include "KRVHostTestSignal.h"

#ifndef KRV_TEST_PLAIN_LIBRARY
#error "the build passes the plain deliverable's path"
#endif

// Nothing in the host knows an edition's counts: the plain edition's bundle
// describes, renders mono and stereo and keeps its state like the other.
TEST(PlainDeliverableRunsInTheSameHost, ItPublishesItsOwnParametersRendersAndRestores) {
  std::string error;
  auto source = KRVHostSession::open(KRV_TEST_PLAIN_LIBRARY, true, &error);
  ASSERT_NE(source, nullptr) << error;
  EXPECT_EQ(source->plugin().effect()->name, "KRV quillon");
  EXPECT_EQ(source->instance().parameterIds().size(), 8u) << "the bypass and slots 0, 2 .. 7";
  EXPECT_EQ(source->slotId(0), "0: Process");
  // A slot this edition lacks answers with an empty identifier, not an error.
  EXPECT_TRUE(source->slotId(1).empty());
  EXPECT_EQ(source->instance().channels(), 1);

  ASSERT_TRUE(source->setSlot(4, 0.8, &error)) << error;
  KRVHostRenderStats stats;
  const KRVHostAudio out = source->render(krvHostTestSignal(44100, 1.0), 256, {}, &stats);
  EXPECT_EQ(out.channels.size(), 1u);
  EXPECT_GT(stats.outputPeak, 0.0f);

  std::vector<uint8_t> all;
  ASSERT_EQ(source->instance().saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
  // Bytes 4 to 7 hold a tag that differs between editions; the other bundle's chunk has "HQPK"
  // there.
  EXPECT_EQ(std::string(all.begin() + 4, all.begin() + 8), "LQPK");
  // The source was opened as mono and this one is not, so the state also has to cross between
  // channel layouts.
  auto target = KRVHostSession::open(KRV_TEST_PLAIN_LIBRARY, false, &error);
  ASSERT_NE(target, nullptr) << error;
  ASSERT_EQ(target->instance().restoreChunk(AAX_FourCC("All "), all), AAX_SUCCESS);
  EXPECT_FLOAT_EQ(float(target->instance().value(target->slotId(4))), 0.8f);
}
