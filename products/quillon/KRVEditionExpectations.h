// What the tests built once per edition expect of the plain edition (included by
// tests/support/EditionExpectations.cpp alone).
#pragma once

#include "EditionExpectations.h"

// Each image row ends with half the size of one frame. For 12173, 1140 / 5 columns is 228 wide, 21
// frames need 5 rows, so 1140 / 5 is 228 high, and half of both is 114. The frame and column
// counts must agree with the knob rows of the editor, and the version line with the build stamp.
const EditionExpectations kKRVEditionExpectations = {
    .parameterIds = {{0, "0: Process"}, {1, "1:  "}, {3, "3: AttackRatio"}, {13, "13: Gain Reduction"}, {28, "28:  "}},
    .publishedSlots = {0, 2, 3, 4, 5, 6, 7},
    .meterList = {13},
    .hintsSetting = 57,
    .zoomSetting = 59,
    .versionLine = "v.2.2.1 (sh.6.4.6) build:07041413aax.x64",
    .images = {{12128, 800, 550, 1, 1, 400, 275},
               {12129, 212, 468, 3, 1, 106, 78},
               {12130, 62, 434, 7, 1, 31, 31},
               {12139, 62, 434, 7, 1, 31, 31},
               {12151, 200, 86, 1, 1, 100, 43},
               {12152, 226, 92, 1, 1, 113, 46},
               {12153, 200, 86, 1, 1, 100, 43},
               {12171, 1596, 1368, 41, 7, 114, 114},
               {12173, 1140, 1140, 21, 5, 114, 114},
               {12177, 1824, 1824, 61, 8, 114, 114},
               {12181, 140, 980, 7, 1, 70, 70},
               {12200, 800, 550, 1, 1, 400, 275},
               {90001, 240, 240, 1, 1, 120, 120}},
};
