#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KRVHostAudio.h"

// Where a render takes its audio from, a block at a time.
class KRVHostAudioSource {
 public:
  virtual ~KRVHostAudioSource() = default;
  virtual int rate() const = 0;
  virtual int channels() const = 0;
  // The length the source announces, or -1 when it cannot tell.
  virtual int64_t promisedFrames() const = 0;
  // Up to `frames` frames into planar channels; fewer only at the end.
  virtual int32_t read(float* const* channels, int32_t frames) = 0;
};

// Where a render puts its output, a block at a time.
class KRVHostAudioSink {
 public:
  virtual ~KRVHostAudioSink() = default;
  // False with a one-line reason when the frames cannot be kept.
  virtual bool write(const float* const* channels, int32_t frames, std::string* error) = 0;
};

// Audio in memory as a source.
class KRVHostAudioBufferSource : public KRVHostAudioSource {
 public:
  explicit KRVHostAudioBufferSource(const KRVHostAudio& audio) : mAudio(audio) {}
  int rate() const override { return mAudio.rate; }
  int channels() const override { return int(mAudio.channels.size()); }
  int64_t promisedFrames() const override { return mAudio.frames(); }
  int32_t read(float* const* channels, int32_t frames) override;

 private:
  const KRVHostAudio& mAudio;
  int64_t mAt = 0;
};

// Audio in memory as a sink: frames are appended to its channels.
class KRVHostAudioBufferSink : public KRVHostAudioSink {
 public:
  explicit KRVHostAudioBufferSink(KRVHostAudio& audio) : mAudio(audio) {}
  bool write(const float* const* channels, int32_t frames, std::string* error) override;

 private:
  KRVHostAudio& mAudio;
};
