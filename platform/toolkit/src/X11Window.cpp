/*
 * Creates an X11 window for a frame, copies the frame's back buffer to it and translates X events
 * into the frame's platform calls. create() makes and maps the window, and the constructor wraps
 * it in a cairo surface and registers it with the shared connection. From then on the connection's
 * dispatch loop delivers events to handle(). Button and modifier bits go through the small mapping
 * functions first, and keys through the connection's xkb state. The destructor undoes the
 * registration and may close the connection.
 */
#include "X11Window.h"

#include <cairo-xcb.h>
#include <cairo.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

#include "X11Connection.h"

namespace krvtk {

namespace {
uint32_t modifiersFrom(uint16_t state) {
  uint32_t m = 0;
  if (state & XCB_MOD_MASK_SHIFT) m |= Buttons::kShift;
  if (state & XCB_MOD_MASK_CONTROL) m |= Buttons::kControl;
  if (state & XCB_MOD_MASK_1) m |= Buttons::kAlt;
  if (state & XCB_MOD_MASK_4) m |= Buttons::kSuper;
  return m;
}

// For events that carry the full set of held buttons, such as motion. Press and release use
// buttonBit() instead, because X reports the state from just before the event.
uint32_t buttonsFrom(uint16_t state) {
  uint32_t b = modifiersFrom(state);
  if (state & XCB_BUTTON_MASK_1) b |= Buttons::kLeft;
  if (state & XCB_BUTTON_MASK_2) b |= Buttons::kMiddle;
  if (state & XCB_BUTTON_MASK_3) b |= Buttons::kRight;
  return b;
}

// Buttons 4 to 7 are missing on purpose: X sends wheel steps as those buttons, and handle() turns
// their presses into wheel calls. Zero means the button is ignored.
uint32_t buttonBit(uint8_t detail) {
  switch (detail) {
    case 1:
      return Buttons::kLeft;
    case 2:
      return Buttons::kMiddle;
    case 3:
      return Buttons::kRight;
    case 8:
      return Buttons::kButton4;
    case 9:
      return Buttons::kButton5;
    default:
      return 0;
  }
}

// Keypad keys share the code of their main counterparts, except that keypad Enter stays distinct
// from Return. kNone sends handleKey() on to look for a character.
VirtualKey virtualKey(xkb_keysym_t sym) {
  switch (sym) {
    case XKB_KEY_BackSpace:
      return VirtualKey::kBackspace;
    case XKB_KEY_Delete:
    case XKB_KEY_KP_Delete:
      return VirtualKey::kDelete;
    case XKB_KEY_Return:
      return VirtualKey::kReturn;
    case XKB_KEY_KP_Enter:
      return VirtualKey::kEnter;
    case XKB_KEY_Escape:
      return VirtualKey::kEscape;
    case XKB_KEY_Tab:
      return VirtualKey::kTab;
    case XKB_KEY_Left:
    case XKB_KEY_KP_Left:
      return VirtualKey::kLeft;
    case XKB_KEY_Right:
    case XKB_KEY_KP_Right:
      return VirtualKey::kRight;
    case XKB_KEY_Up:
    case XKB_KEY_KP_Up:
      return VirtualKey::kUp;
    case XKB_KEY_Down:
    case XKB_KEY_KP_Down:
      return VirtualKey::kDown;
    case XKB_KEY_Home:
    case XKB_KEY_KP_Home:
      return VirtualKey::kHome;
    case XKB_KEY_End:
    case XKB_KEY_KP_End:
      return VirtualKey::kEnd;
    default:
      return VirtualKey::kNone;
  }
}
}  // namespace

X11Window* X11Window::create(Frame* frame, uintptr_t parent, uint32_t width, uint32_t height) {
  X11Connection* x = X11Connection::get();
  if (!x || !x->visual()) return nullptr;
  xcb_connection_t* c = x->connection();
  const uint32_t id = xcb_generate_id(c);
  const uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                          XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW |
                          XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                          XCB_EVENT_MASK_FOCUS_CHANGE;
  // The values must follow the order of the mask bits: back pixel first, then event mask.
  const uint32_t values[] = {x->screen()->black_pixel, events};
  const uint32_t parentWindow = parent ? static_cast<uint32_t>(parent) : x->screen()->root;
  xcb_void_cookie_t cookie = xcb_create_window_checked(
      c, XCB_COPY_FROM_PARENT, id, parentWindow, 0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
      XCB_WINDOW_CLASS_INPUT_OUTPUT, x->screen()->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  // Waits for the server's answer, so a bad parent id gives null here instead of an error event
  // later.
  if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
    std::free(error);  // e.g. a parent window id that does not exist
    return nullptr;
  }
  // The protocol list is read by the window manager, which does not manage embedded windows.
  if (!parent) {
    const xcb_atom_t del = x->deleteAtom();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, x->protocolsAtom(), XCB_ATOM_ATOM, 32, 1, &del);
  }
  // Mapping before the object exists loses no events: they stay queued until the connection
  // dispatches them, and by then the constructor has registered the window.
  xcb_map_window(c, id);
  xcb_flush(c);
  return new X11Window(frame, c, id, width, height);
}

X11Window::X11Window(Frame* f, xcb_connection_t* c, uint32_t w, uint32_t width, uint32_t height)
    : frame(f), conn(c), window(w) {
  surface = cairo_xcb_surface_create(c, w, X11Connection::existing()->visual(), static_cast<int>(width),
                                     static_cast<int>(height));
  X11Connection::existing()->add(window, this);
  // Passed for every window, but the connection keeps only the first device.
  X11Connection::existing()->keepDevice(cairo_surface_get_device(surface));
}

X11Window::~X11Window() {
  // Unregistered first so that no event reaches a dying object. The surface goes before the window
  // it draws on, and the connection is released last because the calls above still need it.
  X11Connection::existing()->remove(window);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  xcb_destroy_window(conn, window);
  xcb_flush(conn);
  X11Connection::closeIfUnused();
}

void X11Window::resize(uint32_t width, uint32_t height) {
  const uint32_t values[] = {width, height};
  xcb_configure_window(conn, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
  // Cairo does not follow the window's size by itself; without this, drawing would stay limited to
  // the old area.
  cairo_xcb_surface_set_size(surface, static_cast<int>(width), static_cast<int>(height));
  xcb_flush(conn);
}

void X11Window::present(Bitmap* backBuffer, const Rect& r) {
  if (!backBuffer || !backBuffer->imageSurface() || r.isEmpty()) return;
  cairo_t* cr = cairo_create(surface);
  // Replaces the window's pixels instead of blending with what is already there.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Placed at the origin, so back buffer and window coordinates are the same and only the
  // rectangle is copied.
  cairo_set_source_surface(cr, backBuffer->imageSurface(), 0, 0);
  cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
  cairo_fill(cr);
  cairo_destroy(cr);
  // Cairo's pending drawing must reach the xcb queue before that queue is flushed.
  cairo_surface_flush(surface);
  xcb_flush(conn);
}

// Asks the server and waits for the reply. On failure the outputs stay untouched; buttons may be
// null.
bool X11Window::queryPointer(Point& where, uint32_t* buttons) const {
  xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(conn, xcb_query_pointer(conn, window), nullptr);
  if (!r) return false;
  where = {static_cast<double>(r->win_x), static_cast<double>(r->win_y)};
  if (buttons) *buttons = buttonsFrom(r->mask);
  std::free(r);
  return true;
}

void X11Window::takeKeyboardFocus() {
  xcb_set_input_focus(conn, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
  xcb_flush(conn);
}

void X11Window::handleKey(const xcb_key_press_event_t* e) {
  xkb_state* state = X11Connection::existing()->keyboard();
  if (!state) return;
  // The low eight bits of the X state are the modifiers and bits 13 and 14 the keyboard layout.
  // State 0x2001 gives modifier mask 1, which is Shift, and layout 1, the second one.
  xkb_state_update_mask(state, e->state & 0xFF, 0, 0, 0, 0, (e->state >> 13) & 3);
  const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, e->detail);
  KeyEvent key;
  key.virt = virtualKey(sym);
  key.modifiers = modifiersFrom(e->state);
  if (key.virt == VirtualKey::kNone) key.character = xkb_state_key_get_utf32(state, e->detail);
  // Keys that give neither a known code nor a printable character, such as a lone Shift, are
  // dropped; so are control characters below 0x20.
  if (key.virt != VirtualKey::kNone || key.character >= 0x20) frame->platformKeyDown(key);
}

void X11Window::handle(xcb_generic_event_t* event) {
  switch (event->response_type & 0x7f) {
    case XCB_EXPOSE: {
      auto* e = reinterpret_cast<xcb_expose_event_t*>(event);
      // X gives a position and a size, the frame wants edges: x 10 with width 30 becomes 10 to 40.
      frame->platformExpose({double(e->x), double(e->y), double(e->x + e->width), double(e->y + e->height)});
      break;
    }
    case XCB_BUTTON_PRESS: {
      auto* e = reinterpret_cast<xcb_button_press_event_t*>(event);
      const Point p{double(e->event_x), double(e->event_y)};
      const uint32_t mods = modifiersFrom(e->state) & (Buttons::kShift | Buttons::kControl | Buttons::kAlt);
      // Buttons 4 and 5 are the vertical wheel, 6 and 7 the horizontal one. 4 and 6 give +1, 5 and
      // 7 give -1.
      if (e->detail >= 4 && e->detail <= 7) {
        const WheelAxis axis = e->detail <= 5 ? WheelAxis::kVertical : WheelAxis::kHorizontal;
        frame->platformWheel(p, axis, (e->detail == 4 || e->detail == 6) ? 1.0f : -1.0f, mods);
      } else if (const uint32_t b = buttonBit(e->detail)) {
        frame->platformMouseDown(p, b | modifiersFrom(e->state));
      }
      break;
    }
    case XCB_BUTTON_RELEASE: {
      auto* e = reinterpret_cast<xcb_button_release_event_t*>(event);
      // Wheel buttons give zero here, so their releases are ignored and each step counts once.
      if (const uint32_t b = buttonBit(e->detail))
        frame->platformMouseUp({double(e->event_x), double(e->event_y)}, b | modifiersFrom(e->state));
      break;
    }
    case XCB_MOTION_NOTIFY: {
      auto* e = reinterpret_cast<xcb_motion_notify_event_t*>(event);
      frame->platformMouseMoved({double(e->event_x), double(e->event_y)}, buttonsFrom(e->state));
      break;
    }
    case XCB_LEAVE_NOTIFY: {
      auto* e = reinterpret_cast<xcb_leave_notify_event_t*>(event);
      // A leave event caused by a grab ending matches neither branch and is ignored.
      if (e->mode == XCB_NOTIFY_MODE_GRAB)
        frame->platformCaptureLost();  // another client took the pointer
      else if (e->mode == XCB_NOTIFY_MODE_NORMAL)
        frame->platformMouseExited({double(e->event_x), double(e->event_y)}, buttonsFrom(e->state));
      break;
    }
    case XCB_KEY_PRESS:
      handleKey(reinterpret_cast<xcb_key_press_event_t*>(event));
      break;
    case XCB_FOCUS_OUT: {
      auto* e = reinterpret_cast<xcb_focus_out_event_t*>(event);
      // Keyboard grabs (window switching) come and go, and focus that only
      // followed the pointer was never ours; a real move of the focus ends typing.
      const bool moved = e->detail == XCB_NOTIFY_DETAIL_ANCESTOR || e->detail == XCB_NOTIFY_DETAIL_VIRTUAL ||
                         e->detail == XCB_NOTIFY_DETAIL_NONLINEAR || e->detail == XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL;
      if (e->mode == XCB_NOTIFY_MODE_NORMAL && moved) frame->platformFocusLost();
      break;
    }
    case XCB_UNMAP_NOTIFY:
      // A hidden window can't go on with a drag or with typing, so both are ended.
      frame->platformCaptureLost();
      frame->platformFocusLost();
      break;
    default:
      break;
  }
}

}  // namespace krvtk
