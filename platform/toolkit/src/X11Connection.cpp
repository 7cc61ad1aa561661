/*
 * Opens the X connection on first use, shares it among all windows and closes it when the last one
 * has gone. The constructor finds the root visual, the window manager atoms and the keyboard
 * state. dispatchPending() then drains the event queue and hands each event to the window
 * registered under its id. Deletion waits until the queue is drained, because a handler may close
 * the last window.
 */
#include "X11Connection.h"

#include <cairo.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>
#include <cstring>

#include "X11Window.h"

namespace krvtk {

namespace {
X11Connection* gConnection = nullptr;
}  // namespace

X11Connection* X11Connection::existing() { return gConnection; }

X11Connection* X11Connection::get() {
  if (gConnection) return gConnection;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return nullptr;
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(display, &screenNumber);
  // xcb_connect reports failure through an error object rather than null, and that object has to
  // be disconnected too.
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return nullptr;
  }
  gConnection = new X11Connection(c, screenNumber);
  return gConnection;
}

X11Connection::X11Connection(xcb_connection_t* c, int screenNumber) : conn(c) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
  for (int i = 0; it.rem && i < screenNumber; ++i) xcb_screen_next(&it);
  scr = it.data;
  // Finds the description of the root window's visual, which cairo needs to create a surface. The
  // break leaves only the inner loop; the visualType test ends the outer one.
  for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(scr); d.rem && !visualType; xcb_depth_next(&d))
    for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == scr->root_visual) {
        visualType = v.data;
        break;
      }
  wmProtocols = atom("WM_PROTOCOLS");
  wmDelete = atom("WM_DELETE_WINDOW");
  setUpKeyboard();
}

// Keeps the first device offered, with a reference of its own, so the device outlives the window
// surface it came from.
void X11Connection::keepDevice(cairo_device_t* device) {
  if (cairoDevice || !device) return;
  cairoDevice = cairo_device_reference(device);
}

X11Connection::~X11Connection() {
  // Finished while the connection is still open, since cairo may need it to release server
  // resources.
  if (cairoDevice) {
    cairo_device_finish(cairoDevice);
    cairo_device_destroy(cairoDevice);
  }
  if (xkbState) xkb_state_unref(xkbState);
  if (xkbKeymap) xkb_keymap_unref(xkbKeymap);
  if (xkbContext) xkb_context_unref(xkbContext);
  xcb_disconnect(conn);
}

xcb_atom_t X11Connection::atom(const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : 0;
  std::free(r);
  return a;
}

// May stop half way. keyboard() is then null and windows ignore keys, while the destructor frees
// whatever was created.
void X11Connection::setUpKeyboard() {
  if (!xkb_x11_setup_xkb_extension(conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
    return;
  xkbContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const int32_t device = xkb_x11_get_core_keyboard_device_id(conn);
  if (!xkbContext || device < 0) return;
  xkbKeymap = xkb_x11_keymap_new_from_device(xkbContext, conn, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (xkbKeymap) xkbState = xkb_x11_state_new_from_device(xkbKeymap, conn, device);
}

namespace {
uint32_t eventWindow(const xcb_generic_event_t* e) {
  // The top bit only marks events sent by another client, so it is masked off.
  switch (e->response_type & 0x7f) {
    case XCB_EXPOSE:
      return reinterpret_cast<const xcb_expose_event_t*>(e)->window;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      return reinterpret_cast<const xcb_button_press_event_t*>(e)->event;
    case XCB_MOTION_NOTIFY:
      return reinterpret_cast<const xcb_motion_notify_event_t*>(e)->event;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
      return reinterpret_cast<const xcb_enter_notify_event_t*>(e)->event;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
      return reinterpret_cast<const xcb_key_press_event_t*>(e)->event;
    case XCB_UNMAP_NOTIFY:
      return reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      return reinterpret_cast<const xcb_focus_out_event_t*>(e)->event;
    case XCB_CLIENT_MESSAGE:
      return reinterpret_cast<const xcb_client_message_event_t*>(e)->window;
    default:
      return 0;
  }
}
}  // namespace

void X11Connection::dispatchPending() {
  dispatching = true;
  while (xcb_generic_event_t* e = xcb_poll_for_event(conn)) {
    // Looked up afresh for each event, as an earlier one may have destroyed its window.
    auto it = windows.find(eventWindow(e));
    if (it != windows.end()) it->second->handle(e);
    std::free(e);
  }
  dispatching = false;
  // May delete this object, so no member may be touched afterwards.
  closeIfUnused();
}

void X11Connection::closeIfUnused() {
  if (!gConnection || gConnection->dispatching || !gConnection->windows.empty()) return;
  delete gConnection;
  gConnection = nullptr;
}

}  // namespace krvtk
