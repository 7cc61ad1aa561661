// A typed value of one of the mastering panel's edit knobs as the
// normalised parameter value, by that parameter's own units.
#pragma once

#include <cstdint>

// Ratio (7) picks the nearest of its steps; Compression (8), Make-up (9),
// Dry (11) and Wet (13) take the number on their display grid, limited to the
// parameter's range. False, with value untouched, for any other parameter.
bool quillonHXTextToValue(int32_t index, const char* text, double* value);
