#include "KRVPresetPaths.h"

#include <cstring>
#include <string>
#include <vector>

#include "KRVDebugOutput.h"
#include "KRVFileSystem.h"
#include "KRVMessageBox.h"
#include "KRVPresetDatabase.h"
#include "KRVShell.h"

const char* const kKRVMakerWebAddress = "https://halcyra.example/";

namespace {
constexpr const char kExtension[] = ".krv";
constexpr size_t kExtensionLength = 4;

bool endsWithExtension(const char* name, size_t length) {
  return length >= kExtensionLength && std::memcmp(name + length - kExtensionLength, kExtension, kExtensionLength) == 0;
}
}  // namespace

void splitPresetPath(const char* path) {
  if (!path || !gPresetFolderBuffer || !gPresetNameBuffer) return;
  const char* last = std::strrchr(path, kKRVPathSeparator);
  if (!last) return;
  const size_t folderLength = size_t(last - path) + 1;
  const size_t nameLength = std::strlen(last + 1);
  if (folderLength >= size_t(kKRVPresetPathBufferSize) || nameLength >= size_t(kKRVPresetPathBufferSize)) return;
  std::memcpy(gPresetFolderBuffer, path, folderLength);
  gPresetFolderBuffer[folderLength] = '\0';
  std::memcpy(gPresetNameBuffer, last + 1, nameLength + 1);
}

bool setPresetFileExtension(char* name, int32_t capacity) {
  if (!name || capacity <= 0) return false;
  const void* end = std::memchr(name, '\0', size_t(capacity));
  if (!end) return false;
  const size_t length = size_t(static_cast<const char*>(end) - name);
  size_t stem = length;
  while (endsWithExtension(name, stem)) stem -= kExtensionLength;
  if (stem + kExtensionLength + 1 > size_t(capacity)) return false;
  std::memcpy(name + stem, kExtension, kExtensionLength + 1);
  return true;
}

void createPresetFolder() {
  if (gUserPresetRoot) krvCreateFolder(gUserPresetRoot);
}

int32_t countFolderEntries(const char* folder) {
  std::vector<KRVFolderEntry> entries;
  if (!krvListFolder(folder, &entries)) return 0;
  return int32_t(entries.size());
}

bool getFolderEntryName(const char* folder, int32_t n, char* name, bool* isFolder) {
  std::vector<KRVFolderEntry> entries;
  if (n < 0 || !krvListFolder(folder, &entries) || size_t(n) >= entries.size()) return false;
  const std::string& text = entries[size_t(n)].name;
  const size_t length = text.size() < 511 ? text.size() : 511;
  if (name) {
    std::memcpy(name, text.data(), length);
    name[length] = '\0';
  }
  if (isFolder) *isFolder = entries[size_t(n)].isFolder;
  return true;
}

void debugPrintLine(const char* text) {
  krvDebugOutput("\n");
  krvDebugOutput(text);
  krvDebugOutput("\t");
}

void openUserPresetFolder() {
  const char* root = gUserPresetRoot ? gUserPresetRoot : "";
  if (krvShellOpen(root) <= 32) krvMessageBox("Could not open user's preset folder", root);
}

void openUrl(const char* url) { krvShellOpen(url ? url : kKRVMakerWebAddress); }
