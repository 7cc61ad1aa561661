/*
 * Reads an audio file through libsndfile and hands it out as planar blocks. Opening checks the
 * format and settles the announced length; each read then fills an interleaved buffer, which is
 * kept between calls, and splits it into channels.
 */
#include "KRVHostAudioFileReader.h"

#include <sndfile.h>

#include <algorithm>

#include "KRVHostAudioHeader.h"

std::unique_ptr<KRVHostAudioFileReader> KRVHostAudioFileReader::open(const std::string& path, std::string* error) {
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    if (error) *error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return nullptr;
  }
  if (info.channels <= 0 || info.samplerate <= 0) {
    // No reader owns the handle yet, so it has to be closed here.
    sf_close(file);
    if (error) *error = "cannot read " + path + ": no audio";
    return nullptr;
  }
  std::unique_ptr<KRVHostAudioFileReader> reader(new KRVHostAudioFileReader());
  reader->mFile = file;
  reader->mRate = info.samplerate;
  reader->mChannels = info.channels;
  reader->mSampleFormat = info.format & SF_FORMAT_SUBMASK;
  // If the header states 48000 frames and only 30000 are found, 48000 is promised. A header result
  // of -1 loses to libsndfile's count.
  reader->mPromised = std::max<int64_t>(info.frames, krvHostHeaderFrames(path));
  return reader;
}

KRVHostAudioFileReader::~KRVHostAudioFileReader() {
  if (mFile) sf_close(mFile);
}

int32_t KRVHostAudioFileReader::read(float* const* channels, int32_t frames) {
  mInterleaved.resize(size_t(frames) * size_t(mChannels));
  int32_t got = 0;
  // Keeps asking until the block is full, so a short result means the end or an error; readProblem
  // tells which.
  while (got < frames) {
    const sf_count_t n = sf_readf_float(mFile, mInterleaved.data() + size_t(got) * size_t(mChannels), frames - got);
    if (n <= 0) break;
    got += int32_t(n);
  }
  for (int32_t j = 0; j < got; ++j)
    for (int c = 0; c < mChannels; ++c) channels[c][j] = mInterleaved[size_t(j) * size_t(mChannels) + size_t(c)];
  mRead += got;
  return got;
}

std::string KRVHostAudioFileReader::readProblem() const {
  return sf_error(mFile) != SF_ERR_NO_ERROR ? sf_strerror(mFile) : "";
}
