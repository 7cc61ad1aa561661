#include "KRVRegistry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KRVRegistryNames.h"
#include "KRVReplaceFile.h"

namespace {

int32_t statusForErrno(int error) {
  if (error == EACCES || error == EROFS || error == EPERM) return kKRVRegistryAccessDenied;
  if (error == ENOENT || error == ENOTDIR) return kKRVRegistryNotFound;
  return kKRVRegistryWriteFault;
}

bool isFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder that is already there counts as success, so two processes may create the same key at
// once.
int32_t makeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(path))) return kKRVRegistryOk;
  return statusForErrno(errno);
}

int32_t makeFolders(const std::string& path) {
  // The search starts at 1 to skip the leading slash of an absolute path: "/a/b" makes "/a" here
  // and "/a/b" after the loop.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const int32_t status = makeFolder(path.substr(0, slash));
    if (status != kKRVRegistryOk) return status;
  }
  return makeFolder(path);
}

// Appends to bytes; after a read error they may hold part of the file, so the result must be
// checked.
bool readAll(const std::string& file, std::vector<uint8_t>* bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  uint8_t block[4096];
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    bytes->insert(bytes->end(), block, block + got);
  }
  ::close(fd);
  return ok;
}

// Type word (little-endian) followed by the data, replacing the value's file
// as a whole.
int32_t replaceFile(const std::string& file, uint32_t type, const void* data, uint32_t size) {
  std::vector<uint8_t> bytes(4 + size_t(size));
  for (int k = 0; k < 4; ++k) bytes[size_t(k)] = uint8_t(type >> (8 * k));
  if (size) std::memcpy(bytes.data() + 4, data, size);
  const KRVFileReplacement result = krvReplaceFile(file.c_str(), bytes.data(), bytes.size(), 0600);
  if (result.replaced) return kKRVRegistryOk;
  const int32_t status = statusForErrno(result.error);
  // Once the temporary file exists a missing path means the write itself failed.
  return result.created && status == kKRVRegistryNotFound ? kKRVRegistryWriteFault : status;
}

std::string defaultRoot() {
  if (const char* root = std::getenv("KRV_REGISTRY_ROOT"); root && *root) return root;
  std::string base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    base = "/tmp";
  }
  return base + "/halcyra-registry";
}

}  // namespace

KRVRegistry::KRVRegistry(std::string root) : rootFolder(std::move(root)) {
  while (rootFolder.size() > 1 && rootFolder.back() == '/') rootFolder.pop_back();
}

KRVRegistry KRVRegistry::currentUser() { return KRVRegistry(defaultRoot()); }

// Writes *folder on success alone. "A\B\" gives root/A/B, while an empty key, a leading backslash
// or a doubled one in the middle yields an empty level, which the encoder refuses.
bool KRVRegistry::keyFolder(const char* key, std::string* folder) const {
  if (!key || rootFolder.empty()) return false;
  std::string path = rootFolder;
  const std::string text = key;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\\', start);
    if (end == std::string::npos) end = text.size();
    // A trailing backslash names the same key.
    if (end == text.size() && end == start && start > 0) break;
    std::string level;
    if (!krvEncodeRegistryName(text.substr(start, end - start), &level)) return false;
    path += "/" + level;
    start = end + 1;
  }
  *folder = path;
  return true;
}

bool KRVRegistry::valueFile(const char* key, const char* name, std::string* file) const {
  std::string folder, encoded;
  if (!keyFolder(key, &folder)) return false;
  if (!name || !*name) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"  // GCC 12 false positive in std::string's inlined copy (Release)
#endif
    // The encoder puts two hex digits after each percent sign, so a lone one cannot clash with a
    // named value.
    encoded = "%";  // the key's unnamed value
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  } else if (!krvEncodeRegistryName(name, &encoded)) {
    return false;
  }
  *file = folder + "/" + encoded + ".v";
  return true;
}

int32_t KRVRegistry::createKey(const char* key) const {
  std::string folder;
  if (!keyFolder(key, &folder)) return kKRVRegistryInvalidParameter;
  return makeFolders(folder);
}

int32_t KRVRegistry::openKey(const char* key) const {
  std::string folder;
  if (!keyFolder(key, &folder)) return kKRVRegistryInvalidParameter;
  return isFolder(folder) ? kKRVRegistryOk : kKRVRegistryNotFound;
}

int32_t KRVRegistry::setValue(const char* key, const char* name, uint32_t type, const void* data, uint32_t size) const {
  std::string folder, file;
  if (!keyFolder(key, &folder) || !valueFile(key, name, &file)) return kKRVRegistryInvalidParameter;
  if (size && !data) return kKRVRegistryInvalidParameter;
  if (!isFolder(folder)) return kKRVRegistryNotFound;
  return replaceFile(file, type, data, size);
}

int32_t KRVRegistry::queryValue(const char* key, const char* name, uint32_t* type, void* data, uint32_t* size) const {
  std::string file;
  if (!valueFile(key, name, &file)) return kKRVRegistryInvalidParameter;
  if (data && !size) return kKRVRegistryInvalidParameter;
  std::vector<uint8_t> bytes;
  // Any read failure, or a file too short for its type word, looks like a missing value to the
  // caller.
  if (!readAll(file, &bytes) || bytes.size() < 4) return kKRVRegistryNotFound;
  const uint32_t length = uint32_t(bytes.size() - 4);
  if (type) *type = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  if (!data) {
    if (size) *size = length;
    return kKRVRegistryOk;
  }
  // For a 10-byte value and *size 4, the caller gets *size 10 and can retry with a larger buffer;
  // *type is already filled in.
  if (*size < length) {
    *size = length;
    return kKRVRegistryMoreData;
  }
  if (length) std::memcpy(data, bytes.data() + 4, length);
  *size = length;
  return kKRVRegistryOk;
}
