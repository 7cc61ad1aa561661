#include "KRVHostOutputTouchUp.h"

#include <sndfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "KRVHostFileBytes.h"

namespace {

constexpr size_t kWavHeadBytes = 4096;
constexpr size_t kOggPageHead = 27;

uint32_t little32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void putLittle32(uint8_t* at, uint32_t v) {
  for (int b = 0; b < 4; ++b) at[b] = uint8_t(v >> (8 * b));
}

// The first bytes of a RIFF file, as far as the header goes.
struct RiffHead {
  std::vector<uint8_t> bytes;
  // The offset of the first chunk of that name before the data, or 0.
  size_t chunk(const char* name) const {
    for (size_t at = 12; at + 8 <= bytes.size();) {
      if (std::memcmp(&bytes[at], "data", 4) == 0) return 0;
      if (std::memcmp(&bytes[at], name, 4) == 0) return at;
      const uint32_t size = little32(&bytes[at + 4]);
      at += 8 + size + (size & 1);
    }
    return 0;
  }
  uint32_t size(size_t chunk) const { return little32(&bytes[chunk + 4]); }
};

bool readRiffHead(int fd, RiffHead* head) {
  head->bytes.resize(kWavHeadBytes);
  size_t got = 0;
  const bool read = krvHostReadAt(fd, 0, head->bytes.data(), head->bytes.size(), &got);
  head->bytes.resize(got);
  return read;
}

// libsndfile writes float WAVs with a 16-byte fmt chunk, which other readers
// take for a header without its extension size, and pads the header before
// the data. Two bytes of the padding become the size field (0), so the audio
// does not move.
bool addFmtSizeField(int fd, const RiffHead& head) {
  const size_t fmt = head.chunk("fmt "), pad = head.chunk("PAD ");
  const std::vector<uint8_t>& b = head.bytes;
  const bool floatFmt = fmt != 0 && fmt + 24 <= b.size() && head.size(fmt) == 16 && b[fmt + 8] == 3 && b[fmt + 9] == 0;
  if (!floatFmt || pad < fmt || head.size(pad) < 2) return true;  // not the layout this mends
  std::vector<uint8_t> mended(b.begin() + long(fmt), b.begin() + long(fmt) + 24);
  putLittle32(&mended[4], 18);
  mended.insert(mended.end(), {0, 0});
  mended.insert(mended.end(), b.begin() + long(fmt) + 24, b.begin() + long(pad));
  mended.insert(mended.end(), {'P', 'A', 'D', ' ', 0, 0, 0, 0});
  putLittle32(&mended[mended.size() - 4], head.size(pad) - 2);
  mended.resize(mended.size() + head.size(pad) - 2, 0);
  return krvHostWriteAt(fd, int64_t(fmt), mended.data(), mended.size());
}

// libsndfile writes an RF64 file's peak chunk whether asked to or not; its
// time of writing becomes 0.
bool clearPeakTime(int fd, const RiffHead& head) {
  const size_t peak = head.chunk("PEAK");
  const uint8_t never[4] = {};
  return peak == 0 || peak + 16 > head.bytes.size() || krvHostWriteAt(fd, int64_t(peak) + 12, never, sizeof never);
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
  if (!krvHostReadAt(fd, offset, page->data(), page->size(), &got)) return *failed = true, false;
  if (got < kOggPageHead || std::memcmp(page->data(), "OggS", 4) != 0 || got < kOggPageHead + (*page)[26]) return false;
  const size_t segments = (*page)[26];
  size_t body = 0;
  for (size_t s = 0; s < segments; ++s) body += (*page)[kOggPageHead + s];
  const size_t size = kOggPageHead + segments + body;
  page->resize(size);
  if (!krvHostReadAt(fd, offset, page->data(), size, &got)) return *failed = true, false;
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
    if (!krvHostWriteAt(fd, offset + 14, &page[14], 12)) return false;
  }
  return !failed;
}

}  // namespace

bool krvHostTouchUpOutput(int fd, int format, std::string* reason) {
  const int major = format & SF_FORMAT_TYPEMASK, sample = format & SF_FORMAT_SUBMASK;
  RiffHead head;
  bool done = true;
  if (major == SF_FORMAT_RF64) done = readRiffHead(fd, &head) && clearPeakTime(fd, head);
  if (major == SF_FORMAT_WAV && sample == SF_FORMAT_FLOAT) done = readRiffHead(fd, &head) && addFmtSizeField(fd, head);
  if (major == SF_FORMAT_OGG) done = numberOggStream(fd);
  if (!done) *reason = std::strerror(errno);
  return done;
}
