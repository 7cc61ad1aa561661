#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// An input that cannot seek (a pipe, a FIFO, a terminal), read once from
// start to end through libsndfile's virtual I/O. libsndfile reading a pipe
// by itself drops the bytes its format check took, which a FLAC stream
// needs again; here it may go back within the bytes read while it parses
// the header. Those are kept for the header's length too, and let go once
// the audio is being read.
class KRVHostStreamInput {
 public:
  explicit KRVHostStreamInput(int fd) : mFd(fd) {}
  KRVHostStreamInput(const KRVHostStreamInput&) = delete;
  KRVHostStreamInput& operator=(const KRVHostStreamInput&) = delete;

  // The callbacks for sf_open_virtual, with the stream as their user data.
  static SF_VIRTUAL_IO* io();
  // The header's bytes from `offset` on, as far as they were read.
  size_t headerBytesAt(int64_t offset, uint8_t* into, size_t size) const;
  int64_t headerBytes() const { return int64_t(mKept.size()); }
  // From now on bytes are read once; those already passed are let go.
  void audioFollows();
  // The errno of a read that failed, else 0.
  int readError() const { return mError; }

 private:
  sf_count_t read(void* into, sf_count_t size);
  sf_count_t seek(sf_count_t offset, int whence);
  // Takes up to `size` more bytes from the descriptor; 0 at its end.
  size_t take(uint8_t* into, size_t size);
  // Takes bytes into the kept ones until `end` of them are kept (or the input ends).
  void keepUpTo(int64_t end);

  int mFd;
  std::vector<uint8_t> mKept;  // the input's first bytes, while they may be read again
  bool mKeeping = true;
  bool mEnded = false;
  int64_t mTaken = 0;  // bytes taken from the descriptor
  int64_t mAt = 0;     // where libsndfile reads
  int mError = 0;
};
