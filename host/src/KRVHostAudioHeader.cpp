/*
 * Finds the frame count stated in a WAV or AIFF header by walking the chunks at the start of the
 * file. The form type in the first 12 bytes picks the walker, and with it the byte order.
 */
#include "KRVHostAudioHeader.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace {

// Lowest byte first: 44 AC in hex gives 0xAC44, which is 44100.
uint32_t little(const uint8_t* at, int bytes) {
  uint32_t v = 0;
  for (int b = bytes - 1; b >= 0; --b) v = v << 8 | at[b];
  return v;
}

uint32_t big(const uint8_t* at, int bytes) {
  uint32_t v = 0;
  for (int b = 0; b < bytes; ++b) v = v << 8 | at[b];
  return v;
}

// RIFF/WAVE: the data chunk's bytes over the frame size of the fmt chunk.
int64_t wavFrames(const std::vector<uint8_t>& head) {
  uint32_t frameBytes = 0;
  for (size_t at = 12; at + 8 <= head.size();) {
    const uint32_t size = little(&head[at + 4], 4);
    // The frame size lies 12 bytes into the chunk's content. The fmt chunk has to come before
    // data, or the size is still 0 there and the result is -1.
    if (std::memcmp(&head[at], "fmt ", 4) == 0 && at + 8 + 14 <= head.size()) frameBytes = little(&head[at + 20], 2);
    if (std::memcmp(&head[at], "data", 4) == 0) {
      // Streamed files leave the size open.
      if (frameBytes == 0 || size == 0 || size == 0xFFFFFFFFu) return -1;
      // 192000 bytes at 4 bytes per frame give 48000 frames.
      return int64_t(size / frameBytes);
    }
    // Chunks are padded to an even length: size 5 advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return -1;
}

// FORM/AIFF or AIFC: the frame count of the COMM chunk.
int64_t aiffFrames(const std::vector<uint8_t>& head) {
  for (size_t at = 12; at + 8 <= head.size();) {
    const uint32_t size = big(&head[at + 4], 4);
    // The count follows the two-byte channel number, hence offset 10.
    if (std::memcmp(&head[at], "COMM", 4) == 0 && at + 8 + 6 <= head.size()) return big(&head[at + 10], 4);
    at += 8 + size + (size & 1);
  }
  return -1;
}

}  // namespace

int64_t krvHostHeaderFrames(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Only the first 64 KiB are searched. A file that cannot be opened yields no bytes and ends in
  // -1 below.
  std::vector<uint8_t> head(65536);
  file.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
  head.resize(size_t(file.gcount()));
  if (head.size() < 12) return -1;
  if (std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(&head[8], "WAVE", 4) == 0) return wavFrames(head);
  if (std::memcmp(head.data(), "FORM", 4) == 0 &&
      (std::memcmp(&head[8], "AIFF", 4) == 0 || std::memcmp(&head[8], "AIFC", 4) == 0))
    return aiffFrames(head);
  return -1;
}
