#include "KRVHostAudioFileReader.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "KRVHostAudioHeader.h"
#include "KRVHostFileBytes.h"
#include "KRVHostStreamInput.h"

namespace {

// How far a file's first Ogg pages are looked through for its last.
constexpr int64_t kOggPagesLooked = 1 << 20;

size_t readAt(int fd, int64_t offset, uint8_t* into, size_t size) {
  size_t got = 0;
  krvHostReadAt(fd, offset, into, size, &got);
  return got;
}

}  // namespace

std::unique_ptr<KRVHostAudioFileReader> KRVHostAudioFileReader::open(const std::string& path, std::string* error) {
  std::unique_ptr<KRVHostAudioFileReader> reader(new KRVHostAudioFileReader());
  reader->mFd = path == "-" ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (reader->mFd < 0 || fstat(reader->mFd, &reader->mStatus) != 0) {
    if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  const int fd = reader->mFd;
  const bool regular = S_ISREG(reader->mStatus.st_mode);
  SF_INFO info = {};
  int64_t found = -1;  // what libsndfile finds
  std::string refusal;
  if (regular) {
    // libsndfile closes what it fails to open, so it gets a descriptor of its own.
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    reader->mFile = own < 0 ? nullptr : sf_open_fd(own, SFM_READ, &info, SF_TRUE);
    if (reader->mFile && info.frames < SF_COUNT_MAX) found = info.frames;
    if (!reader->mFile) refusal = sf_strerror(nullptr);
  }
  // An input that cannot seek is read as a stream; so is a file libsndfile
  // refuses whole but reads as a stream (a cut-off CAF file).
  if (!reader->mFile && (!regular || lseek(fd, 0, SEEK_SET) == 0)) {
    reader->mStream = std::make_unique<KRVHostStreamInput>(fd);
    info = {};
    reader->mFile = sf_open_virtual(KRVHostStreamInput::io(), SFM_READ, &info, reader->mStream.get());
    if (refusal.empty())
      refusal = reader->mStream->readError() ? std::strerror(reader->mStream->readError()) : sf_strerror(nullptr);
  }
  if (!reader->mFile) {
    if (error) *error = "cannot read " + path + ": " + refusal;
    return nullptr;
  }
  KRVHostStreamInput* stream = reader->mStream.get();
  const KRVHostBytesAt header = [&](int64_t offset, uint8_t* into, size_t size) {
    return regular ? readAt(fd, offset, into, size) : stream->headerBytesAt(offset, into, size);
  };
  const int64_t stated = krvHostHeaderFrames(header);
  reader->mEndInHeader = krvHostOggEndWithin(header, regular ? kOggPagesLooked : stream->headerBytes());
  if (stream) stream->audioFollows();
  if (info.channels <= 0 || info.samplerate <= 0) {
    if (error) *error = "cannot read " + path + ": no audio";
    return nullptr;
  }
  reader->mRate = info.samplerate;
  reader->mChannels = info.channels;
  reader->mSampleFormat = info.format & SF_FORMAT_SUBMASK;
  reader->mPromised = std::max(stated, found);
  return reader;
}

KRVHostAudioFileReader::~KRVHostAudioFileReader() {
  if (mFile) sf_close(mFile);
  if (mFd >= 0) close(mFd);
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
  if (sf_error(mFile) != SF_ERR_NO_ERROR) return sf_strerror(mFile);
  return mStream && mStream->readError() ? std::strerror(mStream->readError()) : "";
}

bool KRVHostAudioFileReader::endMissing() const {
  char log[16384] = {};
  sf_command(mFile, SFC_GET_LOG_INFO, log, sizeof log);
  // libsndfile's note on reaching it: "File ended unexpectedly without an
  // End-Of-Stream flag set." It says so too when the stream ended while its
  // header was read, as one without audio does.
  return std::strstr(log, "End-Of-Stream") != nullptr && !mEndInHeader;
}
