#include "KRVHostAudioHeader.h"

#include <cstring>
#include <string>

namespace {

constexpr int kMostChunks = 1000;

// What streaming writers put in a 32-bit size they cannot know yet: nothing,
// all ones, or just under 2 GiB (sox: 0x7ffff000 in WAV, 0x7f000000 in AIFF).
bool leftOpen(uint64_t bytes) {
  return bytes == 0 || bytes == 0xFFFFFFFFu || bytes == 0x7FFFF000u || bytes == 0x7F000000u;
}

bool numberAt(const KRVHostBytesAt& at, int64_t offset, int bytes, bool big, uint64_t* value) {
  uint8_t b[8];
  if (at(offset, b, size_t(bytes)) != size_t(bytes)) return false;
  *value = 0;
  for (int i = 0; i < bytes; ++i) *value = *value << 8 | b[big ? i : bytes - 1 - i];
  return true;
}

uint64_t numberOr(const KRVHostBytesAt& at, int64_t offset, int bytes, bool big, uint64_t otherwise) {
  uint64_t value = 0;
  return numberAt(at, offset, bytes, big, &value) ? value : otherwise;
}

bool tagAt(const KRVHostBytesAt& at, int64_t offset, const char* tag) {
  char b[4];
  return at(offset, reinterpret_cast<uint8_t*>(b), 4) == 4 && std::memcmp(b, tag, 4) == 0;
}

// How a container lays out its chunks.
struct ChunkForm {
  int64_t first;     // the first chunk's offset
  int idBytes;       // 4, or 16 for a W64 GUID (whose first 4 bytes name it)
  int sizeBytes;     // 4 or 8
  bool sizeHasHead;  // W64 counts the chunk's head in its size
  uint64_t align;    // chunks start at multiples of this
  bool big;
};

// Calls `visit(name, payload offset, payload size)` for each chunk until it
// answers false or the chunks end.
template <typename Visit>
void walkChunks(const KRVHostBytesAt& at, const ChunkForm& form, Visit visit) {
  int64_t offset = form.first;
  const uint64_t head = uint64_t(form.idBytes + form.sizeBytes);
  for (int n = 0; n < kMostChunks; ++n) {
    char name[4];
    uint64_t size = 0;
    if (at(offset, reinterpret_cast<uint8_t*>(name), 4) != 4 ||
        !numberAt(at, offset + form.idBytes, form.sizeBytes, form.big, &size))
      return;
    if (form.sizeHasHead && size < head) return;
    if (form.sizeHasHead) size -= head;
    if (!visit(std::string(name, 4), offset + int64_t(head), size)) return;
    const uint64_t step = head + (size + form.align - 1) / form.align * form.align;
    if (step > uint64_t(INT64_MAX) / 2) return;
    offset += int64_t(step);
  }
}

// WAV's sample formats whose frames are all `blockAlign` bytes: PCM, float,
// A-law, mu-law and the extensible form.
bool fixedFrames(uint64_t tag) { return tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 0xFFFE; }

// RIFF, RIFX, RF64 (whose 64-bit sizes are in its ds64 chunk) and W64.
int64_t waveFrames(const KRVHostBytesAt& at, const ChunkForm& form) {
  uint64_t tag = 0, blockAlign = 0, factFrames = 0, wideData = 0, data = 0;
  bool fact = false, wide = false, found = false;
  walkChunks(at, form, [&](const std::string& name, int64_t payload, uint64_t size) {
    if (name == "fmt ") {
      tag = numberOr(at, payload, 2, form.big, 0);
      blockAlign = numberOr(at, payload + 12, 2, form.big, 0);
    } else if (name == "fact") {
      fact = numberAt(at, payload, 4, form.big, &factFrames);
    } else if (name == "ds64") {
      wide = numberAt(at, payload + 8, 8, form.big, &wideData);
    } else if (name == "data") {
      found = true;
      data = size;
    }
    return !found;
  });
  if (!found) return -1;
  if (wide && data == 0xFFFFFFFFu) {
    if (wideData == ~uint64_t(0)) return -1;
    data = wideData;
  } else if (form.sizeBytes == 4 && leftOpen(data)) {
    return -1;
  }
  if (fixedFrames(tag) && blockAlign > 0) return int64_t(data / blockAlign);
  return fact ? int64_t(factFrames) : -1;
}

// AIFF and AIFC: the COMM chunk's frame count, unless the sound data's size
// is left open.
int64_t aiffFrames(const KRVHostBytesAt& at) {
  uint64_t frames = 0, sound = 0;
  bool comm = false, ssnd = false;
  walkChunks(at, {12, 4, 4, false, 2, true}, [&](const std::string& name, int64_t payload, uint64_t size) {
    if (name == "COMM") comm = numberAt(at, payload + 2, 4, true, &frames);
    if (name == "SSND") {
      ssnd = true;
      sound = size;
    }
    return !(comm && ssnd);
  });
  if (!comm || (ssnd && sound >= 8 && leftOpen(sound - 8))) return -1;
  return int64_t(frames);
}

// Sun/NeXT AU, either byte order: the data size over the frame size.
int64_t auFrames(const KRVHostBytesAt& at, bool big) {
  const uint64_t data = numberOr(at, 8, 4, big, 0xFFFFFFFFu);
  const uint64_t encoding = numberOr(at, 12, 4, big, 0);
  const uint64_t channels = numberOr(at, 20, 4, big, 0);
  static const int kBytes[] = {0, 1, 1, 2, 3, 4, 4, 8};
  int bytes = encoding < 8 ? kBytes[encoding] : encoding == 27 ? 1 : 0;
  if (leftOpen(data) || bytes == 0 || channels == 0) return -1;
  return int64_t(data / (uint64_t(bytes) * channels));
}

// CAF: the packet table's valid frames, else the data's packets.
int64_t cafFrames(const KRVHostBytesAt& at) {
  uint64_t packetBytes = 0, packetFrames = 0, valid = 0, data = 0;
  bool pakt = false, found = false;
  walkChunks(at, {8, 4, 8, false, 1, true}, [&](const std::string& name, int64_t payload, uint64_t size) {
    if (name == "desc") {
      packetBytes = numberOr(at, payload + 16, 4, true, 0);
      packetFrames = numberOr(at, payload + 20, 4, true, 0);
    } else if (name == "pakt") {
      pakt = numberAt(at, payload + 8, 8, true, &valid);
    } else if (name == "data") {
      found = true;
      data = size;
    }
    return !pakt && !(found && packetBytes > 0);
  });
  if (pakt) return int64_t(valid);
  // A data size of -1 runs to the end of the file.
  if (!found || data == ~uint64_t(0) || data < 4 || packetBytes == 0) return -1;
  return int64_t((data - 4) / packetBytes * packetFrames);
}

// FLAC: the total of its STREAMINFO block, 0 when the encoder did not know it.
int64_t flacFrames(const KRVHostBytesAt& at) {
  uint8_t info[18];
  if (at(4, info, 1) != 1 || (info[0] & 0x7F) != 0 || at(8, info, sizeof info) != sizeof info) return -1;
  const int64_t total = int64_t(info[13] & 0x0F) << 32 | int64_t(info[14]) << 24 | int64_t(info[15]) << 16 |
                        int64_t(info[16]) << 8 | int64_t(info[17]);
  return total > 0 ? total : -1;
}

}  // namespace

int64_t krvHostHeaderFrames(const KRVHostBytesAt& at) {
  const bool riff = tagAt(at, 0, "RIFF"), rifx = tagAt(at, 0, "RIFX"), rf64 = tagAt(at, 0, "RF64");
  if ((riff || rifx || rf64) && tagAt(at, 8, "WAVE")) return waveFrames(at, {12, 4, 4, false, 2, rifx});
  if (tagAt(at, 0, "riff") && tagAt(at, 24, "wave")) return waveFrames(at, {40, 16, 8, true, 8, false});
  if (tagAt(at, 0, "FORM") && (tagAt(at, 8, "AIFF") || tagAt(at, 8, "AIFC"))) return aiffFrames(at);
  if (tagAt(at, 0, ".snd") || tagAt(at, 0, "dns.")) return auFrames(at, tagAt(at, 0, ".snd"));
  if (tagAt(at, 0, "caff")) return cafFrames(at);
  if (tagAt(at, 0, "fLaC")) return flacFrames(at);
  return -1;
}

bool krvHostOggEndWithin(const KRVHostBytesAt& at, int64_t bytes) {
  constexpr int64_t kPageHead = 27;
  for (int64_t offset = 0; offset + kPageHead <= bytes && tagAt(at, offset, "OggS");) {
    uint8_t head[kPageHead], lacing[255];
    if (at(offset, head, sizeof head) != sizeof head || at(offset + kPageHead, lacing, head[26]) != head[26]) break;
    int64_t body = 0;
    for (int s = 0; s < head[26]; ++s) body += lacing[s];
    offset += kPageHead + head[26] + body;
    if (offset > bytes) break;
    if (head[5] & 0x04) return true;
  }
  return false;
}
