// Maps registry key levels and value names to safe file names.
#pragma once

#include <string>

// Bytes other than letters, digits, '-' and '_' become %XX, so a result never
// holds a separator or a dot; false for an empty or overlong name.
bool krvEncodeRegistryName(const std::string& name, std::string* encoded);
