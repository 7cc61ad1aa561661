#pragma once
// The X11 window of one frame: a cairo surface over it, its events turned
// into the frame's platform events.
#include <xcb/xcb.h>

#include <cstdint>

#include "TkFrame.h"

struct _cairo_surface;

namespace krvtk {

class X11Window {
 public:
  // parent 0 makes a top-level window. Null without a display.
  static X11Window* create(Frame* frame, uintptr_t parent, uint32_t width, uint32_t height);
  ~X11Window();

  uint32_t id() const { return window; }
  void resize(uint32_t width, uint32_t height);
  void present(Bitmap* backBuffer, const Rect& windowRect);
  bool queryPointer(Point& where, uint32_t* buttons) const;
  void takeKeyboardFocus();
  void handle(xcb_generic_event_t* event);

 private:
  X11Window(Frame* frame, xcb_connection_t* c, uint32_t window, uint32_t width, uint32_t height);
  void handleKey(const xcb_key_press_event_t* e);
  Frame* frame;
  xcb_connection_t* conn;
  uint32_t window;
  _cairo_surface* surface;
};

}  // namespace krvtk
