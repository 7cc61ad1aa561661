#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KRVHostViewContainer.h"

struct xcb_connection_t;

// A top-level X11 window of the host's own, on its own connection to the
// display: the plug-in opens its view inside it. It follows the view's size
// and closes when the user (or the window manager) closes it.
class KRVHostX11Window : public KRVHostViewContainer {
 public:
  // Null with a reason when there is no display to open it on.
  static std::unique_ptr<KRVHostX11Window> open(const std::string& title, int32_t width, int32_t height,
                                                std::string* error);
  ~KRVHostX11Window() override;

  void resize(int32_t width, int32_t height) override;
  // Handles what the display sent; false once the user asked to close the
  // window or it is gone. The window itself goes with this object.
  bool handleEvents();
  // Waits up to ms milliseconds for the display to send something.
  void waitForEvents(int32_t ms);

 protected:
  void* nativeWindow() override { return reinterpret_cast<void*>(uintptr_t(mWindow)); }

 private:
  KRVHostX11Window(xcb_connection_t* connection, uint32_t window, uint32_t deleteAtom);

  xcb_connection_t* mConnection;
  uint32_t mWindow;
  uint32_t mDeleteAtom;
  bool mClosed = false;
  bool mDestroyed = false;
};
