// Folder and path services for the preset library.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr char kKRVPathSeparator = '/';

struct KRVFolderEntry {
  std::string name;
  bool isFolder = false;
};

// "." and ".." first, then every other entry in byte order of its name, so
// repeated listings enumerate alike. False when the folder cannot be read.
bool krvListFolder(const char* folder, std::vector<KRVFolderEntry>* entries);

// True when the path names an existing regular file (links followed).
bool krvIsRegularFile(const char* path);

// Opens an existing regular file (links followed) for reading; -1, without
// waiting for a writer or a device, when the path names anything else.
int krvOpenRegularFile(const char* path);

// True when anything (a file, folder, link, ...) has that name.
bool krvPathExists(const char* path);

// True when the folder exists afterwards; an existing one is left alone.
bool krvCreateFolder(const char* path);

// The user's profile folder: USERPROFILE when set, else HOME. False when
// neither is set or the path does not fit the buffer with its terminator.
bool krvUserProfileFolder(char* out, size_t capacity);

// The process's current folder; false when it does not fit.
bool krvCurrentFolder(char* out, size_t capacity);

// Appends text to the NUL-terminated buffer; false, with the buffer unchanged,
// when the result would not fit.
bool krvAppendText(char* buffer, size_t capacity, const char* text);
