#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVHostAudioStream.h"

typedef struct sf_private_tag SNDFILE;
class KRVHostStreamInput;

// Any file libsndfile reads, a block at a time: the file is opened once, and
// a pipe or other input that cannot seek is read once, in order.
class KRVHostAudioFileReader : public KRVHostAudioSource {
 public:
  // "-" is standard input. Null with a one-line reason when the input
  // cannot be read as audio.
  static std::unique_ptr<KRVHostAudioFileReader> open(const std::string& path, std::string* error);
  ~KRVHostAudioFileReader() override;
  KRVHostAudioFileReader(const KRVHostAudioFileReader&) = delete;
  KRVHostAudioFileReader& operator=(const KRVHostAudioFileReader&) = delete;

  int rate() const override { return mRate; }
  int channels() const override { return mChannels; }
  // What the container's header states, else what libsndfile finds in a
  // file; -1 when neither tells.
  int64_t promisedFrames() const override { return mPromised; }
  int32_t read(float* const* channels, int32_t frames) override;

  // The libsndfile sample format (SF_FORMAT_PCM_16, SF_FORMAT_FLOAT, ...).
  int sampleFormat() const { return mSampleFormat; }
  int64_t framesRead() const { return mRead; }
  // The opened input's device and inode.
  const struct stat& status() const { return mStatus; }
  // Why a read ended early (libsndfile's reason, a failed read), else empty.
  std::string readProblem() const;
  // Whether the input ended where its container had not: an Ogg stream
  // without its last page, which states no length of its own.
  bool endMissing() const;

 private:
  KRVHostAudioFileReader() = default;

  int mFd = -1;
  std::unique_ptr<KRVHostStreamInput> mStream;  // for an input that cannot seek
  SNDFILE* mFile = nullptr;
  struct stat mStatus = {};
  int mRate = 0;
  int mChannels = 0;
  int mSampleFormat = 0;
  int64_t mPromised = -1;
  int64_t mRead = 0;
  bool mEndInHeader = false;  // an Ogg stream's last page came with its header
  std::vector<float> mInterleaved;
};
