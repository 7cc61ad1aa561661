/*
 * Converts planar audio from one channel count to another. The block function works on buffers the
 * caller supplies, and the whole-audio function allocates a result and passes pointers to it.
 */
#include "KRVHostAudio.h"

#include <algorithm>

void krvHostFitBlock(const float* const* in, int inChannels, float* const* out, int outChannels, int64_t frames) {
  // Every input gets an equal share, so the mix cannot exceed the loudest input: 0.6 and 0.2 give
  // 0.4.
  if (outChannels == 1 && inChannels > 1) {
    const float share = 1.0f / float(inChannels);
    std::fill(out[0], out[0] + frames, 0.0f);
    for (int c = 0; c < inChannels; ++c)
      for (int64_t j = 0; j < frames; ++j) out[0][j] += in[c][j] * share;
    return;
  }
  // Stereo fitted to four channels gives left, right, left, left.
  for (int c = 0; c < outChannels; ++c)
    std::copy(in[c < inChannels ? c : 0], in[c < inChannels ? c : 0] + frames, out[c]);
}

KRVHostAudio krvHostFitChannels(const KRVHostAudio& audio, int count) {
  if (audio.channels.empty() || int(audio.channels.size()) == count) return audio;
  KRVHostAudio fitted;
  fitted.rate = audio.rate;
  fitted.channels.assign(size_t(count), std::vector<float>(size_t(audio.frames())));
  std::vector<const float*> in;
  std::vector<float*> out;
  for (const auto& channel : audio.channels) in.push_back(channel.data());
  for (auto& channel : fitted.channels) out.push_back(channel.data());
  krvHostFitBlock(in.data(), int(in.size()), out.data(), count, audio.frames());
  return fitted;
}
