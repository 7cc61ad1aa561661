/*
 * Writes a block of bytes to a path and reports success only when both the write and the close
 * succeeded.
 */
#include "KRVPresetFileWriter.h"

#include <cstdio>

const char kKRVPresetPathTooLong[] = "The chosen path is too long for a preset file";

KRVPresetFileWrite krvWritePresetFile(const char* path, const uint8_t* blob, uint32_t size) {
  if (!path || !blob) return KRVPresetFileWrite::kNotOpened;
  std::FILE* file = std::fopen(path, "wb+");
  if (!file) return KRVPresetFileWrite::kNotOpened;
  const bool written = std::fwrite(blob, 1, size, file) == size;
  // fclose flushes what is still buffered, so a full disk may show up only here.
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return KRVPresetFileWrite::kWritten;
  std::remove(path);
  return KRVPresetFileWrite::kWriteFailed;
}
