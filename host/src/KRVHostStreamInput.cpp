#include "KRVHostStreamInput.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The most kept while the header is parsed. libsndfile looks past the
// audio for chunks that follow it; in a long stream that look is refused,
// and it reads the audio from where it is.
constexpr int64_t kMostKept = 4 << 20;

KRVHostStreamInput* self(void* user) { return static_cast<KRVHostStreamInput*>(user); }

}  // namespace

SF_VIRTUAL_IO* KRVHostStreamInput::io() {
  static SF_VIRTUAL_IO callbacks = {
      [](void*) -> sf_count_t { return SF_COUNT_MAX; },  // the length is not known
      [](sf_count_t offset, int whence, void* user) { return self(user)->seek(offset, whence); },
      [](void* into, sf_count_t size, void* user) { return self(user)->read(into, size); },
      nullptr,
      [](void* user) -> sf_count_t { return self(user)->mAt; },
  };
  return &callbacks;
}

size_t KRVHostStreamInput::take(uint8_t* into, size_t size) {
  if (mEnded) return 0;
  ssize_t n;
  do {
    n = ::read(mFd, into, size);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    if (n < 0) mError = errno;
    mEnded = true;
    return 0;
  }
  mTaken += n;
  return size_t(n);
}

void KRVHostStreamInput::keepUpTo(int64_t end) {
  end = std::min(end, kMostKept);
  while (int64_t(mKept.size()) < end && !mEnded) {
    const size_t had = mKept.size();
    mKept.resize(size_t(end));
    mKept.resize(had + take(mKept.data() + had, size_t(end) - had));
  }
}

sf_count_t KRVHostStreamInput::read(void* into, sf_count_t size) {
  uint8_t* out = static_cast<uint8_t*>(into);
  sf_count_t done = 0;
  if (mKeeping && mTaken == int64_t(mKept.size())) keepUpTo(mAt + size);
  if (mAt < int64_t(mKept.size())) {
    done = std::min<sf_count_t>(size, int64_t(mKept.size()) - mAt);
    std::memcpy(out, mKept.data() + mAt, size_t(done));
    mAt += done;
  }
  // Past the kept bytes only the next ones from the descriptor can be read.
  while (done < size && mAt == mTaken) {
    const size_t n = take(out + done, size_t(size - done));
    if (n == 0) break;
    done += sf_count_t(n);
    mAt += sf_count_t(n);
  }
  if (!mKeeping && mAt >= int64_t(mKept.size())) std::vector<uint8_t>().swap(mKept);
  return done;
}

sf_count_t KRVHostStreamInput::seek(sf_count_t offset, int whence) {
  const int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? mAt + offset : -1;
  if (to < 0) return -1;
  if (to > mTaken) {
    if (mKeeping) {
      if (to > kMostKept || mTaken != int64_t(mKept.size())) return -1;
      keepUpTo(to);
    } else {
      uint8_t skipped[4096];
      while (mTaken < to && take(skipped, size_t(std::min<int64_t>(sizeof skipped, to - mTaken))) > 0) {
      }
    }
  } else if (to < mTaken && to >= int64_t(mKept.size())) {
    return -1;  // let go already
  }
  mAt = to;
  return to;
}

size_t KRVHostStreamInput::headerBytesAt(int64_t offset, uint8_t* into, size_t size) const {
  if (offset < 0 || offset >= int64_t(mKept.size())) return 0;
  const size_t n = std::min(size, mKept.size() - size_t(offset));
  std::memcpy(into, mKept.data() + offset, n);
  return n;
}

void KRVHostStreamInput::audioFollows() { mKeeping = false; }
