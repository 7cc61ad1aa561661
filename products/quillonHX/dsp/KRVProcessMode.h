// The Process switch's three positions, as both engines read them.
#pragma once

#include <cstdint>

enum KRVProcessMode : int32_t { kProcessOff = 0, kProcessClear = 1, kProcessValve = 2 };
