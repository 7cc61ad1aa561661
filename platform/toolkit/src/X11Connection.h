#pragma once
// The process's one connection to the X server, opened when the first window
// needs it; routes its events to the windows.
#include <cairo.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <map>

namespace krvtk {

class X11Window;

class X11Connection {
 public:
  // Null when there is no display.
  static X11Connection* get();
  static X11Connection* existing();

  xcb_connection_t* connection() const { return conn; }
  xcb_screen_t* screen() const { return scr; }
  xcb_visualtype_t* visual() const { return visualType; }
  int fileDescriptor() const { return xcb_get_file_descriptor(conn); }
  xkb_state* keyboard() const { return xkbState; }
  xcb_atom_t protocolsAtom() const { return wmProtocols; }
  xcb_atom_t deleteAtom() const { return wmDelete; }

  void add(uint32_t window, X11Window* w) { windows[window] = w; }
  void remove(uint32_t window) { windows.erase(window); }
  void dispatchPending();
  // Disconnects once no window is left (not while events are being handled).
  static void closeIfUnused();
  // The drawing library's device for this connection, finished before disconnecting.
  void keepDevice(cairo_device_t* device);

 private:
  X11Connection(xcb_connection_t* c, int screenNumber);
  ~X11Connection();
  void setUpKeyboard();
  xcb_atom_t atom(const char* name);

  xcb_connection_t* conn;
  xcb_screen_t* scr = nullptr;
  xcb_visualtype_t* visualType = nullptr;
  xkb_context* xkbContext = nullptr;
  xkb_keymap* xkbKeymap = nullptr;
  xkb_state* xkbState = nullptr;
  xcb_atom_t wmProtocols = 0;
  xcb_atom_t wmDelete = 0;
  std::map<uint32_t, X11Window*> windows;
  bool dispatching = false;
  cairo_device_t* cairoDevice = nullptr;
};

}  // namespace krvtk
