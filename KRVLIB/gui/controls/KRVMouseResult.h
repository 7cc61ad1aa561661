// Answer of the mouse operations; only 1 counts as handled.
#pragma once

#include <cstdint>

using KRVMouseResult = int32_t;
// Handled; after a press the control wants the moves and the release.
constexpr KRVMouseResult kKRVMouseHandled = 1;
constexpr KRVMouseResult kKRVMouseNotHandled = 2;
// The press is handled completely; no moves or release wanted.
constexpr KRVMouseResult kKRVMouseHandledNoMoreEvents = 3;
constexpr KRVMouseResult kKRVMouseMoveHandledNoMoreEvents = 4;
