// What the tests built once per edition expect of the mastering edition (included by
// tests/support/EditionExpectations.cpp alone).
#pragma once

#include "EditionExpectations.h"

// Pins the literal values that the edition tests compare with the built product. Several repeat
// the edition's configuration and must change with it: slot 55 is the last of 56 parameters, 17 is
// the meter slot, and the version line embeds the build stamp. Image rows are consistent in
// themselves: 12171 holds 41 frames in 7 columns, so 6 rows, and 1596 / 7 = 1368 / 6 = 228, twice
// the 114 frame size.
const EditionExpectations kKRVEditionExpectations = {
    .parameterIds = {{0, "0: Process"}, {3, "3: Valve"}, {14, "14: "}, {17, "17: Gain Reduction Meter"}, {55, "55: "}},
    .publishedSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    .meterList = {17},
    .hintsSetting = 84,
    .zoomSetting = 86,
    .versionLine = "v.2.2.1 (sh.6.4.6) build:07041404aax.x64",
    .images = {{12128, 1260, 550, 1, 1, 630, 275},   {12129, 120, 504, 3, 1, 60, 84},
               {12151, 200, 84, 1, 1, 100, 42},      {12152, 226, 94, 1, 1, 113, 47},
               {12153, 200, 84, 1, 1, 100, 42},      {12171, 1596, 1368, 41, 7, 114, 114},
               {12172, 148, 1924, 13, 1, 74, 74},    {12173, 142, 1924, 13, 1, 71, 74},
               {12176, 1632, 1712, 61, 8, 102, 107}, {12177, 1632, 1712, 61, 8, 102, 107},
               {12178, 1824, 1824, 61, 8, 114, 114}, {12179, 144, 740, 5, 1, 72, 74},
               {12180, 76, 380, 5, 1, 38, 38},       {12181, 228, 2052, 9, 1, 114, 114},
               {12182, 76, 684, 9, 1, 38, 38},       {12185, 88, 288, 2, 1, 44, 72},
               {12190, 92, 76, 2, 1, 46, 19},        {12191, 90, 76, 2, 1, 45, 19},
               {12200, 1260, 550, 1, 1, 630, 275},   {90001, 240, 240, 1, 1, 120, 120}},
};
