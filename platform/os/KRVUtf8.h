// Cutting UTF-8 text without splitting a character. Bytes that belong to no
// well-formed sequence count as characters of their own, so text from
// another system is cut as its bytes and never lost at a cut's far side.
#pragma once

#include <cstddef>

// Whether a cut before text[at] leaves every character whole.
bool krvUtf8IsBoundary(const char* text, size_t length, size_t at);

// The byte count of the longest start of the text, at most max bytes, that
// ends on a character boundary.
size_t krvUtf8Fit(const char* text, size_t length, size_t max);
