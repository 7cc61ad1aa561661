/*
 * Replaces the file at a path and reduces the outcome to one error number.
 */
#include "KRVPresetFileWriter.h"

#include <cerrno>

#include "KRVReplaceFile.h"

const char kKRVPresetPathTooLong[] = "The chosen path is too long for a preset file";

int krvWritePresetFile(const char* path, const uint8_t* blob, uint32_t size) {
  if (!path || !blob) return EINVAL;
  const KRVFileReplacement result = krvReplaceFile(path, blob, size, 0666);
  if (result.replaced) return 0;
  // EIO keeps a failure without a reason from returning 0.
  return result.error ? result.error : EIO;
}
