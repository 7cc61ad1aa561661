/*
 * Each mouse handler records the button and inside state before passing the event on, so the state
 * is already current while the toolkit's handler runs. Zoom is limited first, then handed to the
 * toolkit frame and followed by a full repaint. The picture copy reads the back buffer.
 */
#include "KRVFrame.h"

#include "KRVZoomRule.h"
#include "TkBitmap.h"

namespace Halcyra {

KRVFrame::KRVFrame(const krvtk::Rect& size, krvtk::FrameCallback* callback) : krvtk::Frame(size, callback) {}

KRVFrame::~KRVFrame() { mouseInside = 0; }

krvtk::MouseResult KRVFrame::onMouseDown(const krvtk::Point& where, uint32_t buttons) {
  pressedButtons = buttons;
  mouseInside = 1;
  lastPressPoint = frameToWindow(where);
  ++pressCount;
  return krvtk::Frame::onMouseDown(where, buttons);
}

krvtk::MouseResult KRVFrame::onMouseMoved(const krvtk::Point& where, uint32_t buttons) {
  pressedButtons = buttons;
  mouseInside = 1;
  return krvtk::Frame::onMouseMoved(where, buttons);
}

krvtk::MouseResult KRVFrame::onMouseUp(const krvtk::Point& where, uint32_t buttons) {
  pressedButtons = 0;
  mouseInside = 1;
  return krvtk::Frame::onMouseUp(where, buttons);
}

krvtk::MouseResult KRVFrame::onMouseExited(const krvtk::Point& where, uint32_t buttons) {
  pressedButtons = 0;
  mouseInside = 0;
  // The toolkit keeps the mouse views and the tooltip while a view holds the mouse.
  return krvtk::Frame::onMouseExited(where, buttons);
}

bool KRVFrame::setZoom(double factor) {
  zoomFactor = 1.0;
  if (factor == 0.0) return false;
  // By the limits in the header, 0.005 becomes 1.0, 0.5 becomes 0.7 and 6.0 becomes 4.0.
  clampZoom(&factor);
  zoomFactor = factor;
  krvtk::Frame::setZoom(zoomFactor);
  invalid();
  return true;
}

bool KRVFrame::copyPicture(uint8_t* pixels, int32_t width, int32_t height, int32_t stride) {
  // Without this, the copy could miss changes still waiting to be drawn.
  updateNow();
  return getBackBuffer()->copyPixels(pixels, width, height, stride);
}

}  // namespace Halcyra
