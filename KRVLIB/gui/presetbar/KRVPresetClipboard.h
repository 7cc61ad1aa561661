// The preset clipboard: one preset blob in the settings store under the
// edition's clipboard key, shared by every instance of the edition in every
// process. The same key holds the user manual's path.
#pragma once

#include <cstdint>
#include <string>

struct KRVPresetRecord;

// "SOFTWARE\Halcyra\" and the edition's clipboard key.
std::string krvClipboardKey();

// Stores the blob; 0, or the reason (an errno value) when the key cannot be
// made or the value written, which then stays as it was.
int krvWritePresetClipboard(const uint8_t* blob, uint32_t size);

// Parses the clipboard's preset blob into the record. False, with the record
// as it was, for a missing value, another product's blob, a blob of another
// kind, one shorter than its header, or one the parser refuses.
bool krvReadPresetClipboard(KRVPresetRecord* record);
