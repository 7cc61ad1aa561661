// Opens the user manual named by the settings store ("ManualPath" under the
// edition's clipboard key) with the desktop's opener, and tells the user
// when that fails.
#pragma once

constexpr const char* kKRVManualPathValue = "ManualPath";
// The path buffer's size: at most 1024 characters and the terminator.
constexpr int kKRVManualPathBytes = 1025;

// The stored path, or an empty text when the key or value is missing, the
// value does not fit or is no string.
void readManualPath(char (&path)[kKRVManualPathBytes]);

// Only a path that names an existing regular file is handed to the opener;
// anything else shows "Could not open user manual" as a failed open does.
void openUserManual();
