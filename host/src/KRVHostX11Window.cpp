/*
 * Opens a window on a private display connection and hands both to one object, whose destructor
 * gives them up again. The caller alternates handleEvents, which empties the event queue, with
 * waitForEvents, which sleeps until more arrives or the time is up. mClosed ends the caller's
 * loop; mDestroyed stops further requests on a window that no longer exists.
 */
#include "KRVHostX11Window.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // Waits for the server's answer, which has to be freed here; without one the atom is
  // XCB_ATOM_NONE.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return a;
}

// X sizes are 16 bits and not zero: 0 becomes 1, and 65536 becomes 32767 instead of wrapping to 0.
uint16_t extent(int32_t pixels) { return uint16_t(pixels < 1 ? 1 : (pixels > 32767 ? 32767 : pixels)); }

}  // namespace

std::unique_ptr<KRVHostX11Window> KRVHostX11Window::open(const std::string& title, int32_t width, int32_t height,
                                                         std::string* error) {
  const char* display = std::getenv("DISPLAY");
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // xcb_connect does not return null, so a failure shows only here, and even a failed connection
  // has to be disconnected.
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    if (error)
      *error = display && *display ? "cannot open the display \"" + std::string(display) + "\""
                                   : std::string("no display to open a window on (DISPLAY is not set)");
    return nullptr;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t window = xcb_generate_id(c);
  const uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, extent(width), extent(height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(title.size()),
                      title.data());
  const xcb_atom_t deleteAtom = atom(c, "WM_DELETE_WINDOW");
  // Without this property a window manager would typically cut the connection on close instead of
  // sending a message.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 1, &deleteAtom);
  xcb_map_window(c, window);
  xcb_flush(c);
  std::unique_ptr<KRVHostX11Window> made(new KRVHostX11Window(c, window, deleteAtom));
  // Only stores the size; the window was already created with it.
  made->KRVHostViewContainer::resize(width, height);
  return made;
}

KRVHostX11Window::KRVHostX11Window(xcb_connection_t* connection, uint32_t window, uint32_t deleteAtom)
    : KRVHostViewContainer(AAX_eViewContainer_Type_X11Window),
      mConnection(connection),
      mWindow(window),
      mDeleteAtom(deleteAtom) {
  // A person works in this window for as long as they like; nobody reads its records.
  recordLimit = 0;
}

KRVHostX11Window::~KRVHostX11Window() {
  if (!mDestroyed) xcb_destroy_window(mConnection, mWindow);
  xcb_flush(mConnection);
  xcb_disconnect(mConnection);
}

void KRVHostX11Window::resize(int32_t width, int32_t height) {
  KRVHostViewContainer::resize(width, height);
  if (mDestroyed) return;
  const uint32_t values[] = {extent(width), extent(height)};
  xcb_configure_window(mConnection, mWindow, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
  xcb_flush(mConnection);
}

bool KRVHostX11Window::handleEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection)) {
    // The top bit marks an event another client sent, as close requests are: 161 becomes 33,
    // XCB_CLIENT_MESSAGE.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CLIENT_MESSAGE) {
      auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
      // The view is taken away before the window goes.
      if (message->window == mWindow && message->data.data32[0] == mDeleteAtom) mClosed = true;
    } else if (type == XCB_DESTROY_NOTIFY) {
      if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == mWindow) mClosed = mDestroyed = true;
    }
    std::free(event);
  }
  // A lost connection also polls as null, so it is told apart from an empty queue here.
  if (xcb_connection_has_error(mConnection)) mClosed = true;
  return !mClosed;
}

void KRVHostX11Window::waitForEvents(int32_t ms) {
  // A signal cuts the wait short, so the caller's loop can notice it.
  pollfd fd{xcb_get_file_descriptor(mConnection), POLLIN, 0};
  poll(&fd, 1, ms);
}
