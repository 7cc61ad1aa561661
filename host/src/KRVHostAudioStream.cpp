/*
 * Moves blocks between a render and audio held in memory, reading from a running position and
 * appending at the end.
 */
#include "KRVHostAudioStream.h"

#include <algorithm>

int32_t KRVHostAudioBufferSource::read(float* const* channels, int32_t frames) {
  // Shrinks to what is left, and to 0 once everything has been read.
  const int32_t count = int32_t(std::min<int64_t>(frames, mAudio.frames() - mAt));
  for (size_t c = 0; c < mAudio.channels.size(); ++c) std::copy_n(mAudio.channels[c].data() + mAt, count, channels[c]);
  mAt += count;
  return count;
}

bool KRVHostAudioBufferSink::write(const float* const* channels, int32_t frames, std::string*) {
  // The sink's own channel count decides, so it must be set beforehand; without channels nothing
  // is kept.
  for (size_t c = 0; c < mAudio.channels.size(); ++c)
    mAudio.channels[c].insert(mAudio.channels[c].end(), channels[c], channels[c] + frames);
  return true;
}
