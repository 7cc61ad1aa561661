/*
 * Splits preset paths into shared buffers, normalises the file extension, lists folders and opens
 * the preset folder or a web page through the shell. A folder scan takes two kinds of call:
 * countFolderEntries reads the disk and keeps the result in one static listing, and
 * getFolderEntryName answers from that listing. A name request for another folder replaces the
 * listing, so interleaved scans of two folders read the disk again at each switch.
 */
#include "KRVPresetPaths.h"

#include <strings.h>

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

// Takes the length separately so that a caller can test a shortened name without writing a
// terminator into it.
bool endsWithExtension(const char* name, size_t length) {
  return length >= kExtensionLength && std::memcmp(name + length - kExtensionLength, kExtension, kExtensionLength) == 0;
}
}  // namespace

void splitPresetPath(const char* path) {
  if (!path || !gPresetFolderBuffer || !gPresetNameBuffer) return;
  const char* last = std::strrchr(path, kKRVPathSeparator);
  if (!last) return;
  // The separator stays with the folder: "/p/A/x.krv" has its last one at offset 4, giving the 5
  // characters "/p/A/" and the name "x.krv".
  const size_t folderLength = size_t(last - path) + 1;
  const size_t nameLength = std::strlen(last + 1);
  // Both parts are measured before either is copied, so the two buffers cannot end up describing
  // different paths. An equal length is refused too, since the NUL needs a byte.
  if (folderLength >= size_t(kKRVPresetPathBufferSize) || nameLength >= size_t(kKRVPresetPathBufferSize)) return;
  std::memcpy(gPresetFolderBuffer, path, folderLength);
  gPresetFolderBuffer[folderLength] = '\0';
  std::memcpy(gPresetNameBuffer, last + 1, nameLength + 1);
}

bool setPresetFileExtension(char* name, int32_t capacity) {
  if (!name || capacity <= 0) return false;
  // The search stops at capacity, so a name with no NUL inside its buffer is refused rather than
  // read past the end.
  const void* end = std::memchr(name, '\0', size_t(capacity));
  if (!end) return false;
  const size_t length = size_t(static_cast<const char*>(end) - name);
  // "a.krv.krv" shrinks from 9 to 5 to 1, and the result "a.krv" then needs 6 bytes with its NUL.
  // The match is case-sensitive, so ".KRV" counts as part of the stem.
  size_t stem = length;
  while (endsWithExtension(name, stem)) stem -= kExtensionLength;
  if (stem + kExtensionLength + 1 > size_t(capacity)) return false;
  std::memcpy(name + stem, kExtension, kExtensionLength + 1);
  return true;
}

void createPresetFolder() {
  if (gUserPresetRoot) krvCreateFolder(gUserPresetRoot);
}

namespace {
// The listing of the folder counted last: a scan asks for every entry of the
// folder it just counted, and listing it again for each would cost n^2.
struct FolderListing {
  std::string folder;
  std::vector<KRVFolderEntry> entries;
  bool valid = false;
};

FolderListing& lastListing() {
  static FolderListing listing;
  return listing;
}

const FolderListing& listingOf(const char* folder, bool refresh) {
  FolderListing& listing = lastListing();
  // A failed listing or a null folder never matches here, so those requests go to the disk each
  // time.
  if (!refresh && listing.valid && folder && listing.folder == folder) return listing;
  listing.folder = folder ? folder : "";
  listing.valid = krvListFolder(folder, &listing.entries);
  return listing;
}
}  // namespace

int32_t countFolderEntries(const char* folder) {
  const FolderListing& listing = listingOf(folder, true);
  return listing.valid ? int32_t(listing.entries.size()) : 0;
}

bool getFolderEntryName(const char* folder, int32_t n, char* name, bool* isFolder) {
  const FolderListing& listing = listingOf(folder, false);
  const std::vector<KRVFolderEntry>& entries = listing.entries;
  if (n < 0 || !listing.valid || size_t(n) >= entries.size()) return false;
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
  // Results up to 32 count as failure, as with ShellExecute on Windows.
  if (krvShellOpen(root) <= 32) krvMessageBox("Could not open user's preset folder", root);
}

void openUrl(const char* url) {
  const char* target = url ? url : kKRVMakerWebAddress;
  // A page and nothing else: a file path or another scheme would open whatever handles it.
  if (strncasecmp(target, "http://", 7) != 0 && strncasecmp(target, "https://", 8) != 0) return;
  krvShellOpen(target);
}
