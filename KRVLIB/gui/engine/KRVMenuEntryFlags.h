// Kind of a popup-menu entry; any other value is a plain selectable entry.
#pragma once

#include <cstdint>

using KRVMenuEntryFlags = int32_t;

constexpr KRVMenuEntryFlags kKRVMenuEntryTitle = 1;
constexpr KRVMenuEntryFlags kKRVMenuEntrySeparator = 2;
