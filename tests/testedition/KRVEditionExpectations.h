// What the tests built once per edition expect of the test edition (included by
// tests/support/EditionExpectations.cpp alone).
#pragma once

#include "EditionExpectations.h"

const EditionExpectations kKRVEditionExpectations = {
    .parameterIds = {{0, "0: Alpha"}, {11, "11: "}, {19, "19: Tau"}},
    .publishedSlots = {0, 1, 2, 3, 4, 5},
    .meterList = {7, 9},
    .hintsSetting = 48,
    .zoomSetting = 50,
    .versionLine = "v.2.2.1 (sh.6.4.6) build:01020304aax.x64",
    .images = {{100, 20, 10, 1, 1, 10, 5},
               {101, 8, 24, 3, 1, 4, 4},
               {102, 6, 8, 1, 1, 3, 4},
               {103, 0, 0, 1, 1, 0, 0},
               {90001, 240, 240, 1, 1, 120, 120}},
};
