// Texts of the bar and the browser cut to a pixel width with "...", measured
// by a fixed table of character widths of Arial 14 instead of asking the font.
#pragma once

#include <cstdint>

// Width in pixels of one character (taken as a signed 8-bit code); codes
// above 122 and every byte of a multi-byte character count 7.
uint32_t glyphWidth(signed char c);

// Shortens the text in place: its first characters, "..." and its last 9
// bytes (fewer for short texts), cut where no UTF-8 character is split. Only
// the first 63 bytes are examined; the result is never longer than the text,
// so it fits the caller's buffer.
void fitTextToWidth(char* text, double width);
