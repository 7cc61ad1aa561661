// Writes one preset blob as a preset file.
#pragma once

#include <cstdint>

enum class KRVPresetFileWrite {
  kWritten,
  kNotOpened,   // nothing was made; an existing file is as it was
  kWriteFailed  // the new bytes were not kept; an existing file is as it was
};

struct KRVPresetFileWriteResult {
  KRVPresetFileWrite outcome = KRVPresetFileWrite::kNotOpened;
  int error = 0;  // errno of the failure
};

// What the user is told when a chosen path does not fit the path buffers.
extern const char kKRVPresetPathTooLong[];

// Writes the blob beside the target and renames it over it, so a failed save
// never leaves a cut preset or takes away the one that was there.
KRVPresetFileWriteResult krvWritePresetFile(const char* path, const uint8_t* blob, uint32_t size);
