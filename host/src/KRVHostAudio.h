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

// Any file libsndfile reads; false with a one-line reason.
bool krvHostReadAudio(const std::string& path, KRVHostAudio* audio, std::string* error);
// A 32-bit float WAV file.
bool krvHostWriteAudio(const std::string& path, const KRVHostAudio& audio, std::string* error);
// The same audio with `count` channels: a mono mix or copies of the first.
KRVHostAudio krvHostFitChannels(const KRVHostAudio& audio, int count);
