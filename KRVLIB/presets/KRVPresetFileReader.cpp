/*
 * Loads one user preset file into a record. The path is built below gUserPresetRoot, the header is
 * checked in two reads, and the payload goes to parsePresetFileBlob together with the header and
 * its byte-order flag. A failure at an earlier step returns before that call, so the record has
 * not been touched by then. Splitting the path can change the shared folder and name buffers even
 * when the open then fails.
 */
#include "KRVPresetFileReader.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "KRVFileSystem.h"
#include "KRVPresetBlob.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetPaths.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// False when the path would not fit the root's buffer.
bool buildPresetPath(const char* fileName, const char* groupFolder, char* path) {
  const char separator[2] = {kKRVPathSeparator, '\0'};
  path[0] = '\0';
  if (!gUserPresetRoot || !*gUserPresetRoot || !fileName) return false;
  bool fits = krvAppendText(path, kKRVUserPresetRootSize, gUserPresetRoot) &&
              krvAppendText(path, kKRVUserPresetRootSize, separator);
  if (groupFolder && *groupFolder)
    fits = fits && krvAppendText(path, kKRVUserPresetRootSize, groupFolder) &&
           krvAppendText(path, kKRVUserPresetRootSize, separator);
  return fits && krvAppendText(path, kKRVUserPresetRootSize, fileName) &&
         krvAppendText(path, kKRVUserPresetRootSize, ".krv");
}

// Puts the read position back, so the payload read can follow directly. At offset 100 of a
// 250-byte file it answers 150; a failed seek or tell answers 0.
long remainingBytes(std::FILE* file) {
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  return end > here ? end - here : 0;
}

}  // namespace

bool loadPresetFile(const char* fileName, const char* groupFolder, KRVPresetRecord* record) {
  char path[kKRVUserPresetRootSize];
  if (!record || !buildPresetPath(fileName, groupFolder, path)) return false;
  splitPresetPath(path);
  // Reading only: a preset file the user may not write still loads.
  const int fd = krvOpenRegularFile(path);
  if (fd < 0) return false;
  FileHandle file(::fdopen(fd, "rb"));
  // A null handle never runs its deleter, so the descriptor must be closed by hand; once fdopen
  // succeeds, fclose closes it.
  if (!file) {
    ::close(fd);
    return false;
  }
  uint8_t head[kKRVBlobHeaderSize];
  // Five bytes are enough to refuse a foreign byte order or another blob kind before the rest is
  // read.
  if (std::fread(head, 1, 5, file.get()) != 5) return false;
  if (krvBlobByteOrder(head) == kKRVBlobForeign || head[4] != kKRVPresetBlobKind) return false;
  if (std::fread(head + 5, 1, kKRVBlobHeaderSize - 5, file.get()) != kKRVBlobHeaderSize - 5) return false;
  KRVPresetBlobHeader header;
  bool swapped = false;
  if (!krvReadBlobHeader(head, sizeof head, &header, &swapped)) return false;
  // Never more than the file holds, whatever the header claims.
  const uint64_t available = uint64_t(remainingBytes(file.get()));
  const uint64_t wanted = header.payloadBytes < available ? header.payloadBytes : available;
  std::unique_ptr<uint8_t[]> chunks(new uint8_t[wanted ? wanted : 1]);
  const size_t got = std::fread(chunks.get(), 1, size_t(wanted), file.get());
  return parsePresetFileBlob(chunks.get(), uint32_t(got), header, swapped, record);
}
