#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KRVHostAudioStream.h"
#include "KRVHostOutputFile.h"

typedef struct sf_private_tag SNDFILE;

// Audio written a block at a time into an output file, which takes its
// target's place at `finish` only.
class KRVHostAudioFileWriter : public KRVHostAudioSink {
 public:
  // `format` as libsndfile names it (major type | sample format).
  static std::unique_ptr<KRVHostAudioFileWriter> open(std::unique_ptr<KRVHostOutputFile> file, int format, int rate,
                                                      int channels, std::string* error);
  ~KRVHostAudioFileWriter() override;
  KRVHostAudioFileWriter(const KRVHostAudioFileWriter&) = delete;
  KRVHostAudioFileWriter& operator=(const KRVHostAudioFileWriter&) = delete;

  bool write(const float* const* channels, int32_t frames, std::string* error) override;
  // Completes the audio file and puts it in place; false with a reason.
  bool finish(std::string* error);

 private:
  KRVHostAudioFileWriter() = default;

  std::unique_ptr<KRVHostOutputFile> mFile;
  SNDFILE* mSound = nullptr;
  int mChannels = 0;
  int mFormat = 0;
  std::vector<float> mInterleaved;
};
