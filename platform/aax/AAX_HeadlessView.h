#pragma once

#include <cstdint>

// A view container without a screen (AAX_eViewContainer_Type_Headless): the
// host holds a picture that the plug-in draws its view into, and plays
// pointer input into the view as a screen would. Host and plug-in touch it
// only on the GUI thread.
enum AAX_EHeadlessEventKind : int32_t {
  AAX_eHeadlessEvent_Down = 0,
  AAX_eHeadlessEvent_Move = 1,
  AAX_eHeadlessEvent_Up = 2,
};

struct AAX_SHeadlessEvent {
  int32_t kind;      // AAX_EHeadlessEventKind
  float x, y;        // view pixels
  uint32_t buttons;  // left 2, right 8, shift 16, control 32, alt 64, command 128
};

struct AAX_SHeadlessView {
  static constexpr int32_t kMaxEvents = 256;

  // Premultiplied 32-bit ARGB in native byte order, `stride` bytes a row;
  // the host sizes it and the plug-in fills what it covers.
  uint8_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  // Counts the pictures the plug-in delivered.
  uint32_t pictures = 0;

  // Input waiting for the plug-in, which takes all of it at its next wake-up.
  AAX_SHeadlessEvent events[kMaxEvents] = {};
  int32_t eventCount = 0;
};
