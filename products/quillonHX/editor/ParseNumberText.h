// The number a user typed into a value field: an optional "-", digits, and
// an optional decimal mark ("." or ",") or thousands mark ("k", as in 2k05
// for 2050) with more digits. Whatever follows the number is ignored.
#pragma once

// 0 for a text without digits (or null). Only the first 32 characters count.
double parseNumberText(const char* text);
