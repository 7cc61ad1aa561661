// Numbered process-independent settings (hints, default zoom) in the user's registry.
#pragma once

#include <cstdint>

// Subkey shared by both editions; the value name carries the edition.
constexpr const char* kKRVGlobalSettingKey = "SOFTWARE\\Halcyra\\KRVQLHX1";

// Stores the value as a 32-bit float, unlimited; answers the registry status,
// which is not 0 when the value could not be stored.
int32_t writeGlobalSetting(int32_t number, double value);

// Replaces *value only with a stored 4-byte float within 0..1, so the caller
// presets it with its default. Answers the registry status of opening the key.
int32_t readGlobalSetting(int32_t number, double* value);

// The value name of a setting number ("KRVQLHX2: 84"), at most 31 characters.
void globalSettingValueName(int32_t number, char* name, int capacity);
