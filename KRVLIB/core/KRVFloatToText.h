#pragma once

// Display text of a value with two decimals, at most 8 characters plus the NUL
// (text must hold 9 bytes). Non-finite and out-of-range values leave text as it was.
void floatToText(float value, char* text);
