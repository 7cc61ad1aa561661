/*
 * Keeps a list of device and inode pairs and searches it from the front, so the entry added first
 * supplies the text for a file.
 */
#include "KRVHostOpenedFiles.h"

void KRVHostOpenedFiles::add(const struct stat& status, const std::string& what) {
  mFiles.push_back({status.st_dev, status.st_ino, what});
}

void KRVHostOpenedFiles::add(const std::string& path, const std::string& what) {
  struct stat status;
  // stat follows links, so the target's identity is stored; a failed stat adds nothing.
  if (stat(path.c_str(), &status) == 0) add(status, what);
}

std::string KRVHostOpenedFiles::find(const struct stat& status) const {
  for (const File& file : mFiles)
    if (file.device == status.st_dev && file.inode == status.st_ino) return file.what;
  return {};
}
