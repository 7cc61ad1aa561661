// The view that shows one control. It owns the control: destroying the view
// clears the control's link to it and deletes the control.
#pragma once

#include <cstdint>

#include "KRVColor.h"
#include "KRVRect.h"

class KRVBaseControl;
class KRVOffscreenContext;

class KRVEngineView {
 public:
  explicit KRVEngineView(KRVBaseControl* shown = nullptr) : control(shown) {}
  virtual ~KRVEngineView() = default;

  virtual void redraw() = 0;
  virtual void notifyValueChanged() = 0;
  virtual void setTooltipText(const char* text) = 0;
  virtual void setBackgroundColor(const KRVColor& color) = 0;
  virtual void setValue(double value) = 0;
  virtual void setViewSize(const KRVRect& rect) = 0;
  virtual bool isAttached() = 0;
  virtual KRVOffscreenContext* createOffscreenContext(double width, double height) = 0;
  virtual void setTag(int32_t tag) = 0;
  virtual int32_t getTag() = 0;

  KRVBaseControl* getControl() const { return control; }

 protected:
  KRVBaseControl* control;
};
