#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KRVHostAudioStream.h"

typedef struct sf_private_tag SNDFILE;

// Any file libsndfile reads, a block at a time.
class KRVHostAudioFileReader : public KRVHostAudioSource {
 public:
  // Null with a one-line reason when the file cannot be read as audio.
  static std::unique_ptr<KRVHostAudioFileReader> open(const std::string& path, std::string* error);
  ~KRVHostAudioFileReader() override;
  KRVHostAudioFileReader(const KRVHostAudioFileReader&) = delete;
  KRVHostAudioFileReader& operator=(const KRVHostAudioFileReader&) = delete;

  int rate() const override { return mRate; }
  int channels() const override { return mChannels; }
  // The larger of what libsndfile finds and what the file's header states.
  int64_t promisedFrames() const override { return mPromised; }
  int32_t read(float* const* channels, int32_t frames) override;

  // The libsndfile sample format (SF_FORMAT_PCM_16, SF_FORMAT_FLOAT, ...).
  int sampleFormat() const { return mSampleFormat; }
  int64_t framesRead() const { return mRead; }
  // libsndfile's reason when a read ended early, else empty.
  std::string readProblem() const;

 private:
  KRVHostAudioFileReader() = default;

  SNDFILE* mFile = nullptr;
  int mRate = 0;
  int mChannels = 0;
  int mSampleFormat = 0;
  int64_t mPromised = -1;
  int64_t mRead = 0;
  std::vector<float> mInterleaved;
};
