// Writes one preset blob as a preset file.
#pragma once

#include <cstdint>

enum class KRVPresetFileWrite {
  kWritten,
  kNotOpened,   // nothing was written
  kWriteFailed  // the partial file was deleted
};

// What the user is told when a chosen path does not fit the path buffers.
extern const char kKRVPresetPathTooLong[];

// Creates the file, or truncates one that exists. A write or close that
// fails deletes what was written, so no file lists that cannot be loaded.
KRVPresetFileWrite krvWritePresetFile(const char* path, const uint8_t* blob, uint32_t size);
