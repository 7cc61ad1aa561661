#pragma once
// A key press as the frame hands it to the focus view.
#include <cstdint>

namespace krvtk {

enum class VirtualKey {
  kNone,
  kBackspace,
  kDelete,
  kReturn,
  kEnter,
  kEscape,
  kTab,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
};

struct KeyEvent {
  uint32_t character = 0;  // Unicode code point of a printable key, else 0
  VirtualKey virt = VirtualKey::kNone;
  uint32_t modifiers = 0;  // Buttons::kShift etc.
};

}  // namespace krvtk
