// Replaces a file that must never be torn or lost: the bytes go to a temporary
// file in the same folder, are synced to disk and renamed over the target.
#pragma once

#include <sys/types.h>

#include <cstddef>

struct KRVFileReplacement {
  bool replaced = false;
  bool created = false;  // the temporary file was made; a failure came later
  int error = 0;         // errno of the step that failed
};

// Readers see the old file or the new one; on any failure the temporary file
// is removed and the old file stays byte for byte. A new file gets mode (less
// the umask); a replaced one keeps its permission bits and, where the caller
// may give it away, its owner. A link is followed, so the file it names is
// the one replaced. An existing file the caller may not write is refused
// (EACCES) before anything is made. A failure also leaves its error in errno.
KRVFileReplacement krvReplaceFile(const char* path, const void* data, size_t size, mode_t mode);
