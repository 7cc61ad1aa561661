// Writes one preset blob as a preset file.
#pragma once

#include <cstdint>

// What the user is told when a chosen path does not fit the path buffers.
extern const char kKRVPresetPathTooLong[];

// Writes the blob beside the target and renames it over it, so a failed save
// never leaves a cut preset or takes away the one that was there. 0, or the
// reason (an errno value) nothing was written; an existing file is then as it was.
int krvWritePresetFile(const char* path, const uint8_t* blob, uint32_t size);
