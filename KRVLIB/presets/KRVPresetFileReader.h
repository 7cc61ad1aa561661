#pragma once

#include "KRVPresetRecord.h"

// Reads the user preset file "<root>/[<groupFolder>/]<fileName>.krv" into the
// record; a file that cannot be read, or is not one of our presets, leaves it
// unchanged. Answers whether the file's values were taken.
bool loadPresetFile(const char* fileName, const char* groupFolder, KRVPresetRecord* record);
