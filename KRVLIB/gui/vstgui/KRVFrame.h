// The top view of every editor. Adds to the toolkit frame what the idle tick
// polls (whether the mouse is inside, which buttons went down inside) and a
// zoom that only scales the children: the wrapper sizes the frame.
#pragma once

#include <cstdint>

#include "TkFrame.h"

namespace Halcyra {

class KRVFrame : public krvtk::Frame {
 public:
  KRVFrame(const krvtk::Rect& size, krvtk::FrameCallback* callback);
  ~KRVFrame() override;

  krvtk::MouseResult onMouseDown(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseMoved(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseUp(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseExited(const krvtk::Point& where, uint32_t buttons) override;

  // 0 is refused (false); 0.01 or less means 1.0; then limited to 0.7..4.0.
  bool setZoom(double factor);
  double getZoomFactor() const { return zoomFactor; }

  // Draws what is due and copies the frame's picture (premultiplied 32-bit
  // ARGB, rows of `stride` bytes) as far as both reach; false without picture.
  bool copyPicture(uint8_t* pixels, int32_t width, int32_t height, int32_t stride);

  bool isMouseInside() const { return mouseInside != 0; }
  uint32_t getPressedButtons() const { return pressedButtons; }
  // Where the last press went down (window pixels) and how many presses came,
  // so what a press opens can be placed at the press, not at the last poll.
  const krvtk::Point& getLastPressPoint() const { return lastPressPoint; }
  uint32_t getPressCount() const { return pressCount; }

 private:
  uint8_t mouseInside = 0;
  uint32_t pressedButtons = 0;
  krvtk::Point lastPressPoint{-1, -1};
  uint32_t pressCount = 0;
  double zoomFactor = 1.0;
};

}  // namespace Halcyra
