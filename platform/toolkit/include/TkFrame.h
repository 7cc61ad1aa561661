#pragma once
// The top view: bound to an X11 window (a child of a host window or a
// top-level one) or headless (drawn into an image, driven by scripted events).
// Its own size is in window pixels; its children are scaled by the zoom.
// All event entry points (platform...) take window pixels and also serve
// tests in headless mode; the virtual handlers get frame coordinates.
#include <cstdint>
#include <string>
#include <vector>

#include "TkTooltip.h"
#include "TkViewContainer.h"

namespace krvtk {

class X11Window;

enum class PlatformType { kX11Window, kHeadless };

// The editor that owns the frame: told about edits the frame starts.
class FrameCallback {
 public:
  virtual ~FrameCallback() = default;
  virtual bool beginEdit(int32_t tag) { return false; }
  virtual bool endEdit(int32_t tag) { return false; }
};

class Frame : public ViewContainer {
 public:
  Frame(const Rect& size, FrameCallback* callback = nullptr);
  ~Frame() override;

  // parent: the X window id of the host window (as a pointer value), null for
  // a top-level window; ignored when headless. False when no display is there.
  bool open(void* parent, PlatformType type = PlatformType::kX11Window);
  // Releases all children, closes the window and drops the creator's reference.
  void close();
  bool isOpen() const { return opened; }
  bool isHeadless() const { return headless; }
  uint32_t getWindowId() const;
  FrameCallback* getCallback() const { return callback; }

  // Size in window pixels; the window and back buffer follow.
  bool setSize(double width, double height);
  // Uniform scale of the children (the zoom); the frame's size is left alone.
  void setZoom(double scale);
  double getZoom() const { return zoom; }
  Point windowToFrame(const Point& p) const { return {p.x / zoom, p.y / zoom}; }
  Point frameToWindow(const Point& p) const { return {p.x * zoom, p.y * zoom}; }

  // Repaint: rectangles in frame coordinates, drawn at the next update.
  void invalidRect(const Rect& frameRect) override;
  void invalid();
  void setDirty(bool dirty = true) override;
  // Draws what is dirty into the back buffer (and the window).
  void updateNow();
  bool hasDirtyRegion() const { return !dirtyWindowRects.empty(); }

  // Focus: the old focus view loses it before the new one takes it.
  void setFocusView(View* view);
  View* getFocusView() const { return focusView; }

  // Modal views sit above everything and get all mouse and key events.
  bool pushModalView(View* view);  // takes over the caller's reference
  bool popModalView(View* view);   // removes and releases it
  View* getModalView() const { return modalViews.empty() ? nullptr : modalViews.back(); }
  int32_t getNbModalViews() const { return static_cast<int32_t>(modalViews.size()); }

  // The pointer position (window pixels) and the buttons and modifiers held,
  // for polling; from the X server, or from the scripted events when headless.
  bool getCurrentMouseLocation(Point& windowPoint) const;
  uint32_t getCurrentMouseButtons() const;

  // The views under the mouse, each told when the mouse enters and leaves it.
  void checkMouseViews(const Point& where, uint32_t buttons);
  void clearMouseViews(const Point& where, uint32_t buttons, bool callExited = true);
  // The view that holds the mouse during a press (capture), or null. Until
  // the button of that press comes up, presses of other buttons go nowhere
  // and their releases are dropped.
  View* getCapturedView() const { return capturedView; }

  // The deepest view under a frame point (modal views first).
  View* getViewAtPoint(const Point& where, bool deep = true) const;

  // Tooltips, drawn by the frame above everything: at the rectangle's top-left
  // corner (frame coordinates), kept inside the frame and wrapped where the
  // frame is narrower than the text.
  void showTooltip(const Rect& rect, std::string_view text);
  void hideTooltip();
  bool isTooltipShown() const { return tooltipShown; }
  const std::string& getTooltipShownText() const { return tooltipText; }
  // What the shown tooltip paints (frame coordinates); empty when none is shown.
  Rect getTooltipArea() const;
  const std::vector<std::string>& getTooltipLines() const { return tooltip.getLines(); }

  // Handlers in frame coordinates (derived frames may override and call these).
  MouseResult onMouseDown(const Point& where, uint32_t buttons) override;
  MouseResult onMouseUp(const Point& where, uint32_t buttons) override;
  MouseResult onMouseMoved(const Point& where, uint32_t buttons) override;
  MouseResult onMouseExited(const Point& where, uint32_t buttons) override;
  bool onWheel(const Point& where, WheelAxis axis, float distance, uint32_t buttons) override;
  bool onKeyDown(const KeyEvent& key) override;

  // Platform events in window pixels. A press gets kDoubleClick when the same
  // button went down within kDoubleClickMs and kDoubleClickDistance.
  void platformMouseDown(const Point& windowPoint, uint32_t buttons);
  void platformMouseUp(const Point& windowPoint, uint32_t buttons);
  void platformMouseMoved(const Point& windowPoint, uint32_t buttons);
  void platformMouseExited(const Point& windowPoint, uint32_t buttons);
  void platformWheel(const Point& windowPoint, WheelAxis axis, float distance, uint32_t buttons);
  void platformKeyDown(const KeyEvent& key);
  // The press lost its capture (grab broken, window hidden): the captured
  // view still gets a release.
  void platformCaptureLost();
  // The window lost the keyboard: typing in the focus view ends.
  void platformFocusLost();
  // Copies the back buffer to the window for an exposed rectangle.
  void platformExpose(const Rect& windowRect);

  // The back buffer after an update (window pixels).
  bool readPixel(int32_t x, int32_t y, Color& out);
  bool writePng(const char* path);
  Bitmap* getBackBuffer() const { return backBuffer; }

  void drawRect(DrawContext& context, const Rect& updateRect) override;
  void onDescendantRemoved(View* view) override;

 private:
  void resizeBackBuffer();
  void paintWindowRect(const Rect& windowRect);
  MouseResult dispatchToModal(const Point& where, uint32_t buttons, int which);
  void capture(View* view, uint32_t buttons);
  bool isOtherButtonsRelease(uint32_t buttons) const;
  void layoutTooltip();

  FrameCallback* callback;
  X11Window* window = nullptr;
  Bitmap* backBuffer = nullptr;
  bool opened = false;
  bool headless = false;
  double zoom = 1.0;
  std::vector<Rect> dirtyWindowRects;
  View* focusView = nullptr;
  std::vector<View*> modalViews;
  std::vector<View*> mouseViews;
  View* capturedView = nullptr;
  uint32_t captureButton = 0;  // the button of the press that holds capturedView
  Point lastPointer{-1, -1};
  uint32_t lastButtons = 0;
  uint32_t heldButtons = 0;
  uint32_t lastPressButton = 0;
  uint64_t lastPressTime = 0;
  Point lastPressPoint{-1000, -1000};
  bool tooltipShown = false;
  std::string tooltipText;
  Rect tooltipRect;  // as requested
  Tooltip tooltip;   // as laid out in the frame
};

}  // namespace krvtk
