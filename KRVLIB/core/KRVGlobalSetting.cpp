/*
 * Keeps numbered settings as four-byte binary values under one key of the current user's registry
 * and reads them back. Both directions build the value name from the number with the same helper,
 * so a later read finds what a write stored. The caller's double is narrowed to float on the way.
 */
#include "KRVGlobalSetting.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "KRVEditionConfig.h"
#include "KRVRegistry.h"

namespace {

// Byte k takes bits 8k to 8k+7, which fixes the stored order on any machine: 1.0f is 0x3F800000
// and becomes 00 00 80 3F.
void floatToBytes(float value, uint8_t bytes[4]) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  for (int k = 0; k < 4; ++k) bytes[k] = uint8_t(bits >> (8 * k));
}

float bytesToFloat(const uint8_t bytes[4]) {
  const uint32_t bits =
      uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

}  // namespace

void globalSettingValueName(int32_t number, char* name, int capacity) {
  const int limit = capacity < 32 ? capacity : 32;
  std::snprintf(name, size_t(limit), KRV_EDITION_SETTINGS_VALUE_FORMAT, int(number));
}

int32_t writeGlobalSetting(int32_t number, double value) {
  char name[32];
  globalSettingValueName(number, name, sizeof name);
  const KRVRegistry registry = KRVRegistry::currentUser();
  const int32_t created = registry.createKey(kKRVGlobalSettingKey);
  if (created != kKRVRegistryOk) return created;
  uint8_t bytes[4];
  floatToBytes(float(value), bytes);
  return registry.setValue(kKRVGlobalSettingKey, name, kKRVRegistryBinary, bytes, 4);
}

int32_t readGlobalSetting(int32_t number, double* value) {
  char name[32];
  globalSettingValueName(number, name, sizeof name);
  const KRVRegistry registry = KRVRegistry::currentUser();
  const int32_t opened = registry.openKey(kKRVGlobalSettingKey);
  if (opened != kKRVRegistryOk) return opened;
  uint8_t bytes[4];
  // -1 lies outside the accepted 0..1, so a query that leaves the bytes untouched cannot change
  // *value.
  floatToBytes(-1.0f, bytes);
  uint32_t size = 4;
  const int32_t queried = registry.queryValue(kKRVGlobalSettingKey, name, nullptr, bytes, &size);
  const float stored = bytesToFloat(bytes);
  // The comparisons are false for NaN, so a NaN keeps the default too.
  if (queried == kKRVRegistryOk && size == 4 && stored >= 0.0f && stored <= 1.0f && value) *value = stored;
  // Even with the value absent or rejected this answers the status of the open, so it does not
  // tell whether *value was replaced.
  return opened;
}
