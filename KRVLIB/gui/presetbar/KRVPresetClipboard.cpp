/*
 * Moves one preset blob between memory and a binary value in the current user's settings. Writing
 * creates the key first and reports failure as an errno value; reading checks the raw bytes in
 * stages, and only a blob that passes them reaches the parser.
 */
#include "KRVPresetClipboard.h"

#include <cerrno>
#include <vector>

#include "KRVEditionConfig.h"
#include "KRVPresetBlob.h"
#include "KRVRegistry.h"

namespace {
constexpr const char* kValueName = "MemoA";
// A product code and a kind byte.
constexpr uint32_t kShortestValue = 5;
}  // namespace

std::string krvClipboardKey() { return std::string("SOFTWARE\\Halcyra\\") + KRV_EDITION_CLIPBOARD_KEY; }

int krvWritePresetClipboard(const uint8_t* blob, uint32_t size) {
  if (!blob) return EINVAL;
  const KRVRegistry registry = KRVRegistry::currentUser();
  const std::string key = krvClipboardKey();
  // Cleared first, because a stale errno from earlier work would otherwise be returned as this
  // call's reason.
  errno = 0;
  int32_t status = registry.createKey(key.c_str());
  if (status == kKRVRegistryOk) status = registry.setValue(key.c_str(), kValueName, kKRVRegistryBinary, blob, size);
  if (status == kKRVRegistryOk) return 0;
  return errno ? errno : EIO;
}

bool krvReadPresetClipboard(KRVPresetRecord* record) {
  const KRVRegistry registry = KRVRegistry::currentUser();
  const std::string key = krvClipboardKey();
  if (!record || registry.openKey(key.c_str()) != kKRVRegistryOk) return false;
  uint32_t size = 0;
  // This query asks only for the size, which sets the buffer's length. The minimum of 5 keeps the
  // read of blob[4] below in bounds; a 4-byte value ends at blob[3].
  if (registry.queryValue(key.c_str(), kValueName, nullptr, nullptr, &size) != kKRVRegistryOk || size < kShortestValue)
    return false;
  std::vector<uint8_t> blob(size);
  if (registry.queryValue(key.c_str(), kValueName, nullptr, blob.data(), &size) != kKRVRegistryOk) return false;
  if (krvBlobByteOrder(blob.data()) == kKRVBlobForeign || blob[4] != kKRVPresetBlobKind) return false;
  // The header is taken only from a value that holds all of it.
  KRVPresetBlobHeader header;
  bool swapped = false;
  if (!krvReadBlobHeader(blob.data(), size, &header, &swapped)) return false;
  return parseClipboardBlob(blob.data() + kKRVBlobHeaderSize, size - kKRVBlobHeaderSize, header, swapped, record);
}
