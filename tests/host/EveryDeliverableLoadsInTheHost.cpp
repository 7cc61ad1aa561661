// Built once per edition: the edition's bundle, as the build lays it out, loads
// in the host stand-in, names itself and renders.
#include <gtest/gtest.h>

#include "KRVHostSession.h"
#include "KRVHostTestSignal.h"

#if !defined(KRV_TEST_BUNDLE) || !defined(KRV_TEST_DELIVERABLE)
#error "the build passes the edition's bundle and deliverable name"
#endif

TEST(EditionBundle, LoadsNamesItselfAndRendersStereo) {
  std::string error;
  auto session = KRVHostSession::open(KRV_TEST_BUNDLE, false, &error);
  ASSERT_NE(session, nullptr) << error;
  EXPECT_EQ(session->plugin().effect()->name, KRV_TEST_DELIVERABLE);
  EXPECT_FALSE(session->instance().parameterIds().empty()) << "at least the master bypass";

  const KRVHostAudio in = krvHostTestSignal(48000, 0.5);
  KRVHostRenderStats stats;
  const KRVHostAudio out = session->render(in, 512, {}, &stats);
  ASSERT_EQ(out.channels.size(), 2u);
  EXPECT_EQ(out.frames(), in.frames());
}
