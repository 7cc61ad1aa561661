// The platform-neutral base of every control, reduced to what the engine
// views need: its fields, its virtual slots in order and their base answers.
// The factory-preset start value of the constructor is not done here.
#pragma once

#include <cstdint>
#include <cstring>

#include "KRVBitmap.h"
#include "KRVColor.h"
#include "KRVEngineView.h"
#include "KRVPoint.h"
#include "KRVRect.h"

class KRVDrawContext;
class KRVViewContainer;

// Which engine view a container builds for a control.
using KRVViewKind = uint32_t;
constexpr KRVViewKind kKRVViewKindNone = 0;
constexpr KRVViewKind kKRVViewKindOnOffButton = 2;
constexpr KRVViewKind kKRVViewKindVerticalSwitch = 3;
constexpr KRVViewKind kKRVViewKindHorizontalSwitch = 4;
constexpr KRVViewKind kKRVViewKindAnimKnob = 5;
constexpr KRVViewKind kKRVViewKindKickButton = 8;
constexpr KRVViewKind kKRVViewKindTextLabel = 10;
constexpr KRVViewKind kKRVViewKindTextEdit = 11;
constexpr KRVViewKind kKRVViewKindOptionMenu = 12;
constexpr KRVViewKind kKRVViewKindCustom = 13;

// Mouse button and modifier bits, as the toolkit counts them.
using KRVButtonState = uint32_t;
constexpr KRVButtonState kKRVButtonLeft = 2;
constexpr KRVButtonState kKRVButtonMiddle = 4;
constexpr KRVButtonState kKRVButtonRight = 8;
constexpr KRVButtonState kKRVButtonShift = 16;
constexpr KRVButtonState kKRVButtonControl = 32;
constexpr KRVButtonState kKRVButtonAlt = 64;
constexpr KRVButtonState kKRVButtonCommand = 128;
constexpr KRVButtonState kKRVButtonDoubleClick = 0x400;
constexpr KRVButtonState kKRVButtonMask = 0x7fe;

// Answer of the mouse operations; only 1 counts as handled.
using KRVMouseResult = int32_t;
constexpr KRVMouseResult kKRVMouseHandled = 1;
constexpr KRVMouseResult kKRVMouseNotHandled = 2;
constexpr KRVMouseResult kKRVMouseHandledNoMoreEvents = 3;
constexpr KRVMouseResult kKRVMouseMoveHandledNoMoreEvents = 4;

class KRVBaseControl {
 public:
  static constexpr int kTooltipBytes = 512;

  KRVBaseControl(const KRVRect& r, int32_t t, KRVBitmap* b, KRVViewKind kind)
      : bitmap(b), rect(r), tag(t), viewKind(kind), baseRect(r) {
    if (bitmap) bitmap->remember();
  }
  KRVBaseControl(const KRVBaseControl&) = delete;
  KRVBaseControl& operator=(const KRVBaseControl&) = delete;

  virtual ~KRVBaseControl() {
    delete[] tooltipText;
    if (bitmap) bitmap->forget();
    bitmap = nullptr;
  }
  virtual void setValue(double v) {
    if (editing) return;
    value = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
    if (engineView) engineView->setValue(value);
  }
  virtual void setTag(int32_t t) {
    if (t < 0) return;
    tag = t;
    if (engineView) engineView->setTag(t);
  }
  virtual void beginEdit() { editing = true; }
  virtual void valueChanged() {
    if (engineView) engineView->notifyValueChanged();
  }
  virtual void endEdit() { editing = false; }
  virtual bool isEditing() { return editing; }
  virtual void setDefaultValue(double v) { defaultValue = v; }
  virtual double getDefaultValue() { return defaultValue; }
  virtual void setViewSize(const KRVRect& r) {
    rect = r;
    if (engineView) engineView->setViewSize(r);
  }
  virtual void scale(double factor) {
    setViewSize({rect.left, rect.top, rect.left + (baseRect.right - baseRect.left) * factor,
                 rect.top + (baseRect.bottom - baseRect.top) * factor});
  }
  virtual void draw(KRVDrawContext* context) {}
  virtual void setBitmap(KRVBitmap* b) {
    if (!b) return;
    if (bitmap) bitmap->forget();
    b->remember();
    bitmap = b;
    if (engineView) engineView->redraw();
  }
  virtual KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) { return 1; }
  virtual KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) { return 1; }
  virtual KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons) { return 1; }
  virtual KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) { return 1; }
  virtual KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) { return 1; }
  virtual bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) { return true; }
  virtual void setValueAndNotify(double v) {
    setValue(v);
    valueChanged();
  }

  void setBackgroundColor(const KRVColor& color) {
    if (engineView) engineView->setBackgroundColor(color);
    backgroundColor = color;
  }
  void setTooltipText(const char* text) {
    if (!tooltipText) {
      tooltipText = new char[kTooltipBytes];
      tooltipText[0] = 0;
    }
    if (text) std::strncpy(tooltipText, text, kTooltipBytes);
    tooltipText[kTooltipBytes - 1] = 0;
    if (engineView) engineView->setTooltipText(tooltipText);
  }

  const KRVColor& getBackgroundColor() const { return backgroundColor; }
  KRVBitmap* getBitmap() const { return bitmap; }
  const KRVRect& getRect() const { return rect; }
  double getValue() const { return value; }
  int32_t getTag() const { return tag; }
  KRVViewKind getViewKind() const { return viewKind; }
  bool isHostAutomatable() const { return hostAutomatable; }
  void setHostAutomatable(bool on) { hostAutomatable = on; }
  const char* getTooltipText() const { return tooltipText; }

  // The two links the toolkit implementation binds.
  KRVEngineView* getEngineView() const { return engineView; }
  void setEngineView(KRVEngineView* view) { engineView = view; }
  KRVViewContainer* getContainer() const { return container; }
  void setContainer(KRVViewContainer* c) { container = c; }

 protected:
  KRVColor backgroundColor{0, 0, 0, 0};
  KRVBitmap* bitmap = nullptr;
  KRVRect rect;
  double value = 0.0;
  int32_t tag = 0;
  KRVViewKind viewKind = 0;
  double defaultValue = 0.0;
  bool editing = false;
  bool hostAutomatable = true;
  KRVEngineView* engineView = nullptr;
  char* tooltipText = nullptr;
  KRVRect baseRect;
  KRVViewContainer* container = nullptr;
};
