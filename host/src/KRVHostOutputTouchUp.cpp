#include "KRVHostOutputTouchUp.h"

#include <sndfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kWavHeadBytes = 4096;
constexpr size_t kOggPageHead = 27;

uint32_t little32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void putLittle32(uint8_t* at, uint32_t v) {
  for (int b = 0; b < 4; ++b) at[b] = uint8_t(v >> (8 * b));
}

bool readAt(int fd, int64_t offset, uint8_t* into, size_t size, size_t* got) {
  *got = 0;
  while (*got < size) {
    const ssize_t n = pread(fd, into + *got, size - *got, off_t(offset) + off_t(*got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    *got += size_t(n);
  }
  return true;
}

bool writeAt(int fd, int64_t offset, const uint8_t* from, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t n = pwrite(fd, from + done, size - done, off_t(offset) + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// libsndfile writes float WAVs with a 16-byte fmt chunk, which other readers
// take for a header without its extension size, and pads the header before
// the data. Two bytes of the padding become the size field (0), so the audio
// does not move.
bool addFmtSizeField(int fd) {
  std::vector<uint8_t> head(kWavHeadBytes);
  size_t got = 0;
  if (!readAt(fd, 0, head.data(), head.size(), &got)) return false;
  size_t fmt = 0, pad = 0;
  for (size_t at = 12; at + 8 <= got;) {
    const uint32_t size = little32(&head[at + 4]);
    if (std::memcmp(&head[at], "fmt ", 4) == 0 && size == 16 && head[at + 8] == 3 && head[at + 9] == 0) fmt = at;
    if (std::memcmp(&head[at], "PAD ", 4) == 0 && fmt != 0 && size >= 2) pad = at;
    if (std::memcmp(&head[at], "data", 4) == 0) break;
    at += 8 + size + (size & 1);
  }
  if (fmt == 0 || pad == 0) return true;  // not the layout this mends
  const uint32_t padSize = little32(&head[pad + 4]);
  std::vector<uint8_t> mended(head.begin() + long(fmt), head.begin() + long(fmt) + 24);
  putLittle32(&mended[4], 18);
  mended.insert(mended.end(), {0, 0});
  mended.insert(mended.end(), head.begin() + long(fmt) + 24, head.begin() + long(pad));
  mended.insert(mended.end(), {'P', 'A', 'D', ' ', 0, 0, 0, 0});
  putLittle32(&mended[mended.size() - 4], padSize - 2);
  mended.resize(mended.size() + padSize - 2, 0);
  return writeAt(fd, int64_t(fmt), mended.data(), mended.size());
}

// libsndfile writes an RF64 file's peak chunk whether asked to or not; its
// time of writing becomes 0.
bool clearPeakTime(int fd) {
  std::vector<uint8_t> head(kWavHeadBytes);
  size_t got = 0;
  if (!readAt(fd, 0, head.data(), head.size(), &got)) return false;
  for (size_t at = 12; at + 16 <= got;) {
    const uint32_t size = little32(&head[at + 4]);
    if (std::memcmp(&head[at], "data", 4) == 0) break;
    if (std::memcmp(&head[at], "PEAK", 4) == 0) {
      const uint8_t never[4] = {};
      return writeAt(fd, int64_t(at) + 12, never, sizeof never);
    }
    at += 8 + size + (size & 1);
  }
  return true;
}

uint32_t oggCrc(const uint8_t* data, size_t size) {
  static const std::vector<uint32_t> table = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int b = 0; b < 8; ++b) r = r & 0x80000000u ? r << 1 ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) crc = crc << 8 ^ table[(crc >> 24 ^ data[i]) & 0xFF];
  return crc;
}

// The page at `offset`, head and body; false at the end or where no page is.
bool readPage(int fd, int64_t offset, std::vector<uint8_t>* page, bool* failed) {
  page->resize(kOggPageHead + 255);
  size_t got = 0;
  if (!readAt(fd, offset, page->data(), page->size(), &got)) return *failed = true, false;
  if (got < kOggPageHead || std::memcmp(page->data(), "OggS", 4) != 0 || got < kOggPageHead + (*page)[26]) return false;
  const size_t segments = (*page)[26];
  size_t body = 0;
  for (size_t s = 0; s < segments; ++s) body += (*page)[kOggPageHead + s];
  const size_t size = kOggPageHead + segments + body;
  page->resize(size);
  if (!readAt(fd, offset, page->data(), size, &got)) return *failed = true, false;
  return got == size;
}

// libsndfile numbers the one Ogg stream it writes from the clock. The pages
// get a number hashed from their bodies instead, and their checksums anew.
bool numberOggStream(int fd) {
  const off_t end = lseek(fd, 0, SEEK_END);
  if (end < 0) return false;
  std::vector<uint8_t> page;
  bool failed = false;
  uint32_t serial = 2166136261u, first = 0;
  int64_t offset = 0;
  for (; offset < end && readPage(fd, offset, &page, &failed); offset += int64_t(page.size())) {
    if (offset == 0) first = little32(&page[14]);
    if (little32(&page[14]) != first) return true;  // more than one stream: left as written
    for (size_t i = kOggPageHead + page[26]; i < page.size(); ++i) serial = (serial ^ page[i]) * 16777619u;
  }
  if (failed) return false;
  if (offset != end) return true;  // not the pages this mends
  for (offset = 0; offset < end && readPage(fd, offset, &page, &failed); offset += int64_t(page.size())) {
    putLittle32(&page[14], serial);
    putLittle32(&page[22], 0);
    putLittle32(&page[22], oggCrc(page.data(), page.size()));
    if (!writeAt(fd, offset + 14, &page[14], 12)) return false;
  }
  return !failed;
}

}  // namespace

bool krvHostTouchUpOutput(int fd, int format, std::string* reason) {
  const int major = format & SF_FORMAT_TYPEMASK, sample = format & SF_FORMAT_SUBMASK;
  bool done = true;
  if (major == SF_FORMAT_RF64) done = clearPeakTime(fd);
  if (major == SF_FORMAT_WAV && sample == SF_FORMAT_FLOAT) done = addFmtSizeField(fd);
  if (major == SF_FORMAT_OGG) done = numberOggStream(fd);
  if (!done) *reason = std::strerror(errno);
  return done;
}
