#pragma once
// A view with a value (float, limited to min..max), a tag and a listener.
#include "TkControlListener.h"
#include "TkView.h"

namespace krvtk {

class Control : public View {
 public:
  Control(const Rect& size, ControlListener* listener = nullptr, int32_t tag = -1, Bitmap* background = nullptr);
  ~Control() override;

  virtual void setValue(float value);
  float getValue() const { return value; }
  void setMin(float v) { minValue = v; }
  void setMax(float v) { maxValue = v; }
  float getMin() const { return minValue; }
  float getMax() const { return maxValue; }
  void setDefaultValue(float v) { defaultValue = v; }
  float getDefaultValue() const { return defaultValue; }

  // The listener is told before and after a tag change.
  virtual void setTag(int32_t newTag);
  int32_t getTag() const { return tag; }
  void setListener(ControlListener* l) { listener = l; }
  ControlListener* getListener() const { return listener; }

  // Publishes the value to the listener.
  virtual void valueChanged();
  virtual void beginEdit();
  virtual void endEdit();
  bool isEditing() const { return editing > 0; }

  // Background bitmap (held, not drawn by Control itself) and its offset.
  void setBackground(Bitmap* bitmap);
  Bitmap* getBackground() const { return background.get(); }
  void setBackOffset(const Point& p) { backOffset = p; }
  const Point& getBackOffset() const { return backOffset; }

 private:
  ControlListener* listener;
  int32_t tag;
  float value = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float defaultValue = 0.5f;
  int32_t editing = 0;
  Shared<Bitmap> background;
  Point backOffset;
};

}  // namespace krvtk
