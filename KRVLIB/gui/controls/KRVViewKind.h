// Which engine view a container builds for a control.
#pragma once

#include <cstdint>

using KRVViewKind = uint32_t;
// The numbers have gaps (1, 6, 7 and 9 have no name here), so code that indexes a table by kind
// must allow for slots without a constant.
constexpr KRVViewKind kKRVViewKindNone = 0;
constexpr KRVViewKind kKRVViewKindOnOffButton = 2;
constexpr KRVViewKind kKRVViewKindVerticalSwitch = 3;
constexpr KRVViewKind kKRVViewKindHorizontalSwitch = 4;
constexpr KRVViewKind kKRVViewKindAnimKnob = 5;
constexpr KRVViewKind kKRVViewKindKickButton = 8;
constexpr KRVViewKind kKRVViewKindTextLabel = 10;
constexpr KRVViewKind kKRVViewKindTextEdit = 11;
constexpr KRVViewKind kKRVViewKindOptionMenu = 12;
constexpr KRVViewKind kKRVViewKindCustom = 13;
