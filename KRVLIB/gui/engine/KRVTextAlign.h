// Horizontal text alignment; drawTextInRect centres for any other value.
#pragma once

#include <cstdint>

using KRVTextAlign = uint32_t;

constexpr KRVTextAlign kKRVTextAlignLeft = 0;
constexpr KRVTextAlign kKRVTextAlignCenter = 1;
constexpr KRVTextAlign kKRVTextAlignRight = 2;
