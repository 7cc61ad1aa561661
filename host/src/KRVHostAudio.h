#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Audio as the host tool moves it: planar 32-bit float channels.
struct KRVHostAudio {
  int rate = 48000;
  std::vector<std::vector<float>> channels;

  int64_t frames() const { return channels.empty() ? 0 : int64_t(channels[0].size()); }
};

// `inChannels` planar channels fitted to `outChannels`: a mix for one, else
// the first ones, the first repeated where there are too few.
void krvHostFitBlock(const float* const* in, int inChannels, float* const* out, int outChannels, int64_t frames);
// The same audio with `count` channels, fitted as above.
KRVHostAudio krvHostFitChannels(const KRVHostAudio& audio, int count);
