#include "KRVPresetFileWriter.h"

#include <cerrno>

#include "KRVReplaceFile.h"

const char kKRVPresetPathTooLong[] = "The chosen path is too long for a preset file";

KRVPresetFileWriteResult krvWritePresetFile(const char* path, const uint8_t* blob, uint32_t size) {
  if (!path || !blob) return {KRVPresetFileWrite::kNotOpened, EINVAL};
  const KRVFileReplacement result = krvReplaceFile(path, blob, size, 0666);
  if (result.replaced) return {KRVPresetFileWrite::kWritten, 0};
  return {result.created ? KRVPresetFileWrite::kWriteFailed : KRVPresetFileWrite::kNotOpened, result.error};
}
