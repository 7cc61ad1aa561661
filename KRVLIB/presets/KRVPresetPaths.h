// The preset library's small file-system functions.
#pragma once

#include <cstdint>

// Splits at the last path separator into gPresetFolderBuffer (with the
// separator) and gPresetNameBuffer; without a separator, or when a part does
// not fit its buffer, both stay unchanged.
void splitPresetPath(const char* path);

// Removes every trailing ".krv", then appends one; false, with the name
// unchanged, when the result would not fit capacity bytes.
bool setPresetFileExtension(char* name, int32_t capacity);

// Creates the folder named by gUserPresetRoot; the result is not needed.
void createPresetFolder();

// Directory entries of the folder, "." and ".." included; 0 when unreadable.
int32_t countFolderEntries(const char* folder);
// The n-th entry (0-based, the order of countFolderEntries); name receives at
// most 511 characters and the NUL. Reads the listing made by the last count of
// the same folder, so count first to see changes on disk.
bool getFolderEntryName(const char* folder, int32_t n, char* name, bool* isFolder);

void debugPrintLine(const char* text);
void openUserPresetFolder();
// A null url opens the maker's web page; only http and https addresses are opened.
void openUrl(const char* url);

extern const char* const kKRVMakerWebAddress;
