/*
 * Turns planar float blocks into interleaved ones for libsndfile, which encodes them into an
 * output file that is committed only once everything before has succeeded. The order is `open`,
 * any number of `write` calls, then `finish` once: it gives up the libsndfile handle, so neither
 * may be called after it. A writer destroyed without `finish` closes its handle but commits
 * nothing.
 */
#include "KRVHostAudioFileWriter.h"

#include <sndfile.h>

#include "KRVHostOutputTouchUp.h"

std::unique_ptr<KRVHostAudioFileWriter> KRVHostAudioFileWriter::open(std::unique_ptr<KRVHostOutputFile> file,
                                                                     int format, int rate, int channels,
                                                                     std::string* error) {
  SF_INFO info = {};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  // SF_FALSE leaves the descriptor with `file`: `finish` still needs it open after sf_close.
  SNDFILE* sound = sf_open_fd(file->fd(), SFM_WRITE, &info, SF_FALSE);
  if (!sound) {
    *error = "cannot write " + file->target() + ": " + sf_strerror(nullptr);
    return nullptr;
  }
  // Integer samples above full scale are limited, not wrapped round.
  sf_command(sound, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  // The peak chunk carries the time of writing; without it a render is
  // the same bytes each time.
  sf_command(sound, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
  std::unique_ptr<KRVHostAudioFileWriter> writer(new KRVHostAudioFileWriter());
  writer->mFile = std::move(file);
  writer->mSound = sound;
  writer->mChannels = channels;
  writer->mFormat = format;
  return writer;
}

KRVHostAudioFileWriter::~KRVHostAudioFileWriter() {
  if (mSound) sf_close(mSound);
}

bool KRVHostAudioFileWriter::write(const float* const* channels, int32_t frames, std::string* error) {
  mInterleaved.resize(size_t(frames) * size_t(mChannels));
  // Sample c of frame j lands at j * mChannels + c: in stereo, the right sample of frame 3 goes to
  // 3 * 2 + 1 = 7.
  for (int32_t j = 0; j < frames; ++j)
    for (int c = 0; c < mChannels; ++c) mInterleaved[size_t(j) * size_t(mChannels) + size_t(c)] = channels[c][j];
  if (sf_writef_float(mSound, mInterleaved.data(), frames) == frames) return true;
  *error = "cannot write " + mFile->target() + ": " + sf_strerror(mSound);
  return false;
}

bool KRVHostAudioFileWriter::finish(std::string* error) {
  // Read first, since sf_close frees the handle that holds the error.
  const int problem = sf_error(mSound);
  SNDFILE* sound = mSound;
  // Cleared before the close, so that the destructor does not close the handle again, whichever
  // way this returns.
  mSound = nullptr;
  // Closing writes the header's lengths; a failure there is a failed file.
  if (sf_close(sound) != 0 || problem != SF_ERR_NO_ERROR) {
    *error = "cannot write " + mFile->target() + ": the file could not be completed";
    return false;
  }
  std::string reason;
  if (!krvHostTouchUpOutput(mFile->fd(), mFormat, &reason)) {
    *error = "cannot write " + mFile->target() + ": " + reason;
    return false;
  }
  return mFile->commit(error);
}
