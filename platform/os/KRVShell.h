// Asks the desktop to open a folder or a web address.
#pragma once

#include <cstdint>
#include <functional>

// Like the shell's open verb: above 32 it was handed over, 31 means no
// application handles that kind of file, 2 that it failed or was refused.
int32_t krvShellOpen(const char* target);

// Tests replace the launcher; an empty one restores xdg-open.
void krvSetShellOpenSink(std::function<int32_t(const char* target)> sink);
