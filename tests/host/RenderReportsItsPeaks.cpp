// The input and output peaks a render reports are the largest magnitudes of
// what the plug-in was given and what it gave back, sample by sample, whether
// the channels fit the plug-in as read or were mixed or copied to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "DeliverableSupport.h"
#include "KRVHostAudio.h"
#include "KRVHostSession.h"
#include "KRVHostTestSignal.h"

namespace {

float largestMagnitude(const KRVHostAudio& audio) {
  float peak = 0.0f;
  for (const auto& channel : audio.channels)
    for (float sample : channel) peak = std::max(peak, std::fabs(sample));
  return peak;
}

}  // namespace

TEST(RenderReportsItsPeaks, ThePeaksAreTheLargestMagnitudesGivenAndReturned) {
  struct Case {
    const char* name;
    int inputChannels;
    bool mono;
  };
  const Case cases[] = {{"stereo as read", 2, false},
                        {"mono as read", 1, true},
                        {"stereo mixed to mono", 2, true},
                        {"mono copied to stereo", 1, false},
                        {"three channels, two taken", 3, false}};
  for (const Case& c : cases) {
    KRVHostAudio input = krvHostFitChannels(krvHostTestSignal(48000, 0.5), c.inputChannels);
    // The loudest sample is the last of a 333-frame block, which no
    // four-sample step covers, and a NaN never counts as the peak.
    input.channels.back()[36 * 333 + 332] = -1.75f;
    input.channels.front()[700] = std::numeric_limits<float>::quiet_NaN();
    std::string error;
    auto session = KRVHostSession::open(hxBundle(), c.mono, &error);
    ASSERT_NE(session, nullptr) << error;
    KRVHostRenderStats stats;
    const KRVHostAudio output = session->render(input, 333, {}, &stats);
    KRVHostAudio given = krvHostFitChannels(input, c.mono ? 1 : 2);
    for (auto& channel : given.channels) channel[700] = 0.0f;  // the NaN, wherever the fitting put it
    EXPECT_EQ(stats.inputPeak, largestMagnitude(given)) << c.name;
    EXPECT_EQ(stats.outputPeak, largestMagnitude(output)) << c.name;
    EXPECT_GT(stats.outputPeak, 0.0f) << c.name;
  }
}
