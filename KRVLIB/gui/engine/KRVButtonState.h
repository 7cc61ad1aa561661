// Mouse button and modifier bits handed to the mouse and wheel operations,
// as the toolkit counts them.
#pragma once

#include <cstdint>

using KRVButtonState = uint32_t;
constexpr KRVButtonState kKRVButtonLeft = 2;
constexpr KRVButtonState kKRVButtonMiddle = 4;
constexpr KRVButtonState kKRVButtonRight = 8;
constexpr KRVButtonState kKRVButtonShift = 16;
constexpr KRVButtonState kKRVButtonControl = 32;
constexpr KRVButtonState kKRVButtonAlt = 64;
constexpr KRVButtonState kKRVButtonCommand = 128;
constexpr KRVButtonState kKRVButtonFourth = 256;
constexpr KRVButtonState kKRVButtonFifth = 512;
constexpr KRVButtonState kKRVButtonDoubleClick = 0x400;
// What a control view hands on: buttons, modifiers and the double click.
constexpr KRVButtonState kKRVButtonMask = 0x7fe;
// The mouse-button bits the idle tick polls (left, middle, right, fourth, fifth).
constexpr KRVButtonState kKRVMouseButtonBits = 0x30e;
// The modifier keys (shift, control, alt, command).
constexpr KRVButtonState kKRVModifierBits = 0xf0;
