#include "KRVUserManual.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "KRVFileSystem.h"
#include "KRVMessageBox.h"
#include "KRVPresetClipboard.h"
#include "KRVRegistry.h"
#include "KRVShell.h"

namespace {

constexpr int32_t kNoApplication = 31;
constexpr int32_t kLastFailure = 32;

}  // namespace

void readManualPath(char (&path)[kKRVManualPathBytes]) {
  std::memset(path, 0, sizeof path);
  const std::string key = krvClipboardKey();
  uint32_t type = 0;
  uint32_t size = kKRVManualPathBytes - 1;  // the last byte stays the terminator
  const KRVRegistry registry = KRVRegistry::currentUser();
  if (registry.queryValue(key.c_str(), kKRVManualPathValue, &type, path, &size) != kKRVRegistryOk ||
      type != kKRVRegistryString) {
    std::memset(path, 0, sizeof path);
  }
}

void openUserManual() {
  char path[kKRVManualPathBytes];
  readManualPath(path);
  // What the store holds goes to the opener only when it names a file to open.
  const int32_t result = krvIsRegularFile(path) ? krvShellOpen(path) : 0;
  if (result == kNoApplication) {
    krvMessageBox("Make sure Acrobat Reader is installed", "Could not open manual file");
  } else if (result <= kLastFailure) {
    krvMessageBox("Could not open user manual", "");
  }
}
