// Style of the shape operations; any other value draws nothing.
#pragma once

#include <cstdint>

using KRVDrawStyle = int32_t;

constexpr KRVDrawStyle kKRVDrawStroked = 0;
constexpr KRVDrawStyle kKRVDrawFilled = 1;
constexpr KRVDrawStyle kKRVDrawFilledAndStroked = 2;
