#include "KRVFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool isFolderPath(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Writes the whole text with its terminator or nothing: four letters need a capacity of 5.
bool copyText(const char* text, char* out, size_t capacity) {
  const size_t length = std::strlen(text);
  if (!out || length + 1 > capacity) return false;
  std::memcpy(out, text, length + 1);
  return true;
}

}  // namespace

bool krvListFolder(const char* folder, std::vector<KRVFolderEntry>* entries) {
  // Cleared before any check, so a failed call leaves an empty list.
  entries->clear();
  if (!folder || !*folder) return false;
  DIR* dir = ::opendir(folder);
  if (!dir) return false;
  std::vector<KRVFolderEntry> others;
  while (const dirent* item = ::readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    others.push_back({name, isFolderPath(std::string(folder) + kKRVPathSeparator + name)});
  }
  ::closedir(dir);
  std::sort(others.begin(), others.end(),
            [](const KRVFolderEntry& a, const KRVFolderEntry& b) { return a.name < b.name; });
  // Added after sorting, because names starting with "!" or "-" would sort before ".".
  entries->push_back({".", true});
  entries->push_back({"..", true});
  entries->insert(entries->end(), others.begin(), others.end());
  return true;
}

bool krvIsRegularFile(const char* path) {
  struct stat info;
  return path && *path && ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

int krvOpenRegularFile(const char* path) {
  if (!path || !*path) return -1;
  // Non-blocking only for the open: a pipe would wait for a writer there.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

bool krvPathExists(const char* path) {
  struct stat info;
  return path && *path && ::lstat(path, &info) == 0;
}

bool krvCreateFolder(const char* path) {
  if (!path || !*path) return false;
  if (::mkdir(path, 0755) == 0) return true;
  // EEXIST is also raised for a plain file of that name, hence the second test. Missing parent
  // folders are not created.
  return errno == EEXIST && isFolderPath(path);
}

bool krvUserProfileFolder(char* out, size_t capacity) {
  const char* profile = std::getenv("USERPROFILE");
  if (!profile || !*profile) profile = std::getenv("HOME");
  if (!profile || !*profile) return false;
  return copyText(profile, out, capacity);
}

bool krvCurrentFolder(char* out, size_t capacity) {
  if (!out || capacity == 0) return false;
  return ::getcwd(out, capacity) != nullptr;
}

bool krvAppendText(char* buffer, size_t capacity, const char* text) {
  const size_t used = ::strnlen(buffer, capacity);
  // No terminator within capacity, so there is no end to append at. Otherwise "abc" in 8 bytes
  // leaves room for four more letters.
  if (used == capacity) return false;
  return copyText(text, buffer + used, capacity - used);
}
