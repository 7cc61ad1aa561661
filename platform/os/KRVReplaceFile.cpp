#include "KRVReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

constexpr int kNameAttempts = 100;

bool writeAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    data += written;
    size -= size_t(written);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A name no reader takes for the file itself: hidden, and ending in digits.
int createTemporary(const std::string& folder, mode_t mode, std::string* name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    *name = folder + "/.tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new file takes the old one's permissions and, where allowed, its owner.
bool fillTemporary(int fd, const struct stat* old, const void* data, size_t size) {
  if (old) {
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
      // Only the superuser may give a file away; anyone else keeps it as made.
    }
    if (::fchmod(fd, old->st_mode & 0777) != 0) return false;
  }
  return writeAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
}

KRVFileReplacement replace(const char* path, const void* data, size_t size, mode_t mode) {
  KRVFileReplacement result;
  if (!path || !*path || (size && !data)) {
    result.error = EINVAL;
    return result;
  }
  std::string target = path;
  struct stat old;
  const bool exists = ::stat(path, &old) == 0;
  if (exists) {
    char real[PATH_MAX];
    if (::realpath(path, real)) target = real;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      result.error = errno;
      return result;
    }
  }
  std::string temp;
  const int fd = createTemporary(folderOf(target), mode, &temp);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  result.created = true;
  bool ok = fillTemporary(fd, exists ? &old : nullptr, data, size);
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
    result.replaced = true;
    return result;
  }
  if (ok) error = errno;
  ::unlink(temp.c_str());
  result.error = error;
  return result;
}

}  // namespace

KRVFileReplacement krvReplaceFile(const char* path, const void* data, size_t size, mode_t mode) {
  const KRVFileReplacement result = replace(path, data, size, mode);
  if (!result.replaced) errno = result.error;
  return result;
}
