// Asks the desktop to open a folder or a web address.
#pragma once

#include <cstdint>
#include <functional>

// Like the shell's open verb: a result above 32 means it was handed over.
int32_t krvShellOpen(const char* target);

// Tests replace the launcher; an empty one restores xdg-open.
void krvSetShellOpenSink(std::function<int32_t(const char* target)> sink);
