/*
 * Passes one preset between editors through a binary registry value of the current user. Writing
 * makes the key and stores the blob as given. Reading checks length, byte order, kind and header
 * in that order before the body goes to the parser, so a foreign value is turned away early.
 */
#include "KRVPresetClipboard.h"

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

bool krvWritePresetClipboard(const uint8_t* blob, uint32_t size) {
  const KRVRegistry registry = KRVRegistry::currentUser();
  const std::string key = krvClipboardKey();
  if (!blob || registry.createKey(key.c_str()) != kKRVRegistryOk) return false;
  return registry.setValue(key.c_str(), kValueName, kKRVRegistryBinary, blob, size) == kKRVRegistryOk;
}

bool krvReadPresetClipboard(KRVPresetRecord* record) {
  const KRVRegistry registry = KRVRegistry::currentUser();
  const std::string key = krvClipboardKey();
  if (!record || registry.openKey(key.c_str()) != kKRVRegistryOk) return false;
  uint32_t size = 0;
  // This query asks only for the length. Five bytes are needed at once, because the product code
  // and blob[4] are read before the header is checked.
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
