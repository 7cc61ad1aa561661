// Indices, edition constants and markers shared by every framework component.
#pragma once

#include <cstdint>

#include "KRVEditionConfig.h"

constexpr int32_t kKRVParameterCount = KRV_EDITION_PARAMETER_COUNT;     // N
constexpr int32_t kKRVHostParameterCount = KRV_EDITION_HOST_COUNT;      // H
constexpr int32_t kKRVStoredParameterCount = KRV_EDITION_STORED_COUNT;  // P
constexpr int32_t kKRVMeterSlot = KRV_EDITION_METER_SLOT;

static_assert(kKRVHostParameterCount <= kKRVParameterCount, "H must not exceed N");
static_assert(kKRVStoredParameterCount <= kKRVParameterCount, "P must not exceed N");

// Pseudo-parameters of this model; the GUI command tags live with the preset bar.
constexpr int32_t kTagStateTag = kKRVParameterCount + 0;
constexpr int32_t kTagBatchBegin = kKRVParameterCount + 41;
constexpr int32_t kTagBatchEnd = kKRVParameterCount + 42;

// Global-setting numbers.
constexpr int32_t kKRVHintsSettingNumber = kKRVParameterCount + 28;
constexpr int32_t kKRVZoomSettingNumber = kKRVParameterCount + 30;

// The framework asks for factory indices 0..42 in every edition.
constexpr int32_t kKRVFactoryPresetCount = 43;

constexpr int32_t kKRVMeterListSize = 64;

enum KRVParameterKind : int32_t {
  kKRVKindHost = 1,
  kKRVKindMeter = 2,
  kKRVKindBlobOnly = 4,
  kKRVKindStored = 8,
};

// Four-character code as the host compares it ("KRVa" -> 0x4B525661).
constexpr uint32_t krvFourCC(const char (&s)[5]) {
  return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) | (uint32_t(uint8_t(s[2])) << 8) |
         uint32_t(uint8_t(s[3]));
}
