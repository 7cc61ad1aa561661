// A per-user key/value store with registry semantics, kept in files.
#pragma once

#include <cstdint>
#include <string>

// Status codes as the registry calls report them.
enum KRVRegistryStatus : int32_t {
  kKRVRegistryOk = 0,
  kKRVRegistryNotFound = 2,
  kKRVRegistryAccessDenied = 5,
  kKRVRegistryWriteFault = 29,
  kKRVRegistryInvalidParameter = 87,
  kKRVRegistryMoreData = 234,
};

enum KRVRegistryType : uint32_t {
  kKRVRegistryString = 1,
  kKRVRegistryBinary = 3,
};

// Key names use backslashes between levels ("SOFTWARE\Halcyra\X"). Every level
// and value name is encoded into a plain file name, so no name leaves the root.
// Writes go to a temporary file that is renamed over the value: readers in any
// process see the old or the new value, never a torn one. A call that fails in
// the file system leaves the system's reason in errno.
class KRVRegistry {
 public:
  explicit KRVRegistry(std::string root);

  // KRV_REGISTRY_ROOT when set, else $XDG_CONFIG_HOME (or ~/.config)/halcyra-registry.
  static KRVRegistry currentUser();

  const std::string& root() const { return rootFolder; }

  int32_t createKey(const char* key) const;
  int32_t openKey(const char* key) const;
  int32_t setValue(const char* key, const char* name, uint32_t type, const void* data, uint32_t size) const;
  // With data null only *size (and *type) are reported. A value larger than
  // *size reports kKRVRegistryMoreData with the needed size; the buffer is untouched.
  int32_t queryValue(const char* key, const char* name, uint32_t* type, void* data, uint32_t* size) const;

 private:
  bool keyFolder(const char* key, std::string* folder) const;
  bool valueFile(const char* key, const char* name, std::string* file) const;

  std::string rootFolder;
};
