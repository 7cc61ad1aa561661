#pragma once
// Base of an editor that owns a frame inside a host window: integer view
// rectangle, size constraint, its own idle rate (the timer is not started by
// the base; the host-driven idle does the work) and the frame callback.
#include <cstdint>

#include "TkFrame.h"

namespace krvtk {

struct ViewRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t getWidth() const { return right - left; }
  int32_t getHeight() const { return bottom - top; }
};

class EditorView : public FrameCallback {
 public:
  EditorView() = default;
  ~EditorView() override = default;

  virtual bool open(void* parent, PlatformType type) = 0;
  virtual void close() = 0;
  Frame* getFrame() const { return frame; }

  const ViewRect& getRect() const { return rect; }
  void setRect(const ViewRect& r) { rect = r; }
  // May change a proposed size; answers whether the size is accepted.
  virtual bool checkSizeConstraint(ViewRect& proposed) { return true; }
  void setIdleRate(uint32_t ms) { idleRate = ms; }
  uint32_t getIdleRate() const { return idleRate; }

 protected:
  Frame* frame = nullptr;
  ViewRect rect;

 private:
  uint32_t idleRate = 100;
};

}  // namespace krvtk
