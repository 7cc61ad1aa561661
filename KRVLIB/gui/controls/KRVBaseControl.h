// The platform-neutral base of every control. A control holds a normalised
// value and the tag it drives; once it is added to a view container, its
// engine view shows it and calls its virtual operations for drawing and
// input, and the control pushes its changes into the view.
#pragma once

#include <cstdint>

#include "KRVBitmap.h"
#include "KRVButtonState.h"
#include "KRVColor.h"
#include "KRVEngineView.h"
#include "KRVMouseResult.h"
#include "KRVPoint.h"
#include "KRVRect.h"
#include "KRVViewKind.h"

class KRVDrawContext;
class KRVMasterGraphicalEngine;
class KRVViewContainer;

class KRVBaseControl {
 public:
  static constexpr int kTooltipBytes = 512;

  // Starts from factory preset 0 for a stored slot, else from the slot's
  // default; the default restore value is the slot's default either way.
  KRVBaseControl(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap, KRVViewKind viewKind);
  KRVBaseControl(const KRVBaseControl&) = delete;
  KRVBaseControl& operator=(const KRVBaseControl&) = delete;

  virtual ~KRVBaseControl();
  // Clamped to 0..1 and shown, unless the control is being edited; NaN is ignored.
  virtual void setValue(double v);
  // A negative tag is ignored.
  virtual void setTag(int32_t t);
  virtual void beginEdit();
  // Publishes the value through the view to the editor.
  virtual void valueChanged();
  virtual void endEdit();
  virtual bool isEditing();
  virtual void setDefaultValue(double v);
  virtual double getDefaultValue();
  virtual void setViewSize(const KRVRect& r);
  // Sizes from the rectangle given at construction; the position stays.
  virtual void scale(double factor);
  virtual void draw(KRVDrawContext* context);
  // Null is ignored.
  virtual void setBitmap(KRVBitmap* b);
  virtual KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons);
  virtual KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons);
  virtual KRVMouseResult onMouseUp(const KRVPoint& where, const KRVButtonState& buttons);
  virtual KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons);
  virtual KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons);
  // distance in notches, positive when the wheel turns away from the user.
  virtual bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons);
  virtual void setValueAndNotify(double v);

  void setBackgroundColor(const KRVColor& color);
  // At most 511 characters are kept.
  void setTooltipText(const char* text);
  // Asks the view to draw the control again.
  void redraw();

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
  // The graphical engine of the container the control is in; null in none.
  KRVMasterGraphicalEngine* getEngine() const;

 protected:
  // A single edit that publishes the default (kept when the default is NaN), then redraws.
  void restoreDefault();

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
