#pragma once
// Mouse button state bits, mouse-event answers and wheel axes.
#include <cstdint>

namespace krvtk {

namespace Buttons {
constexpr uint32_t kLeft = 2;
constexpr uint32_t kMiddle = 4;
constexpr uint32_t kRight = 8;
constexpr uint32_t kShift = 16;
constexpr uint32_t kControl = 32;
constexpr uint32_t kAlt = 64;
constexpr uint32_t kSuper = 128;
constexpr uint32_t kButton4 = 256;
constexpr uint32_t kButton5 = 512;
constexpr uint32_t kDoubleClick = 0x400;
constexpr uint32_t kMouseButtons = kLeft | kMiddle | kRight | kButton4 | kButton5;
constexpr uint32_t kModifiers = kShift | kControl | kAlt | kSuper;
}  // namespace Buttons

// Answers of the mouse handlers. Only kMouseHandled after a press captures the
// moves and the release of that press.
enum MouseResult : int32_t {
  kMouseHandled = 1,
  kMouseNotHandled = 2,
  kMouseHandledNoMoreEvents = 3,
  kMouseMoveHandledNoMoreEvents = 4,
};

enum class WheelAxis { kVertical, kHorizontal };

// Two presses of the same button closer than these count as a double click.
constexpr uint64_t kDoubleClickMs = 500;
constexpr double kDoubleClickDistance = 4.0;

}  // namespace krvtk
