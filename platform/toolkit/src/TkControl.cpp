/*
 * Keeps a control's value within its limits and reports value, tag and edit changes to the
 * listener. Edits nest: the outermost begin and its matching end are announced, to the listener
 * first and then to the frame's callback.
 */
#include "TkControl.h"

#include <cmath>

#include "TkFrame.h"

namespace krvtk {

Control::Control(const Rect& r, ControlListener* l, int32_t t, Bitmap* bitmap) : View(r), listener(l), tag(t) {
  background.reset(bitmap);
}

Control::~Control() = default;

void Control::setValue(float v) {
  // NaN fails both comparisons below and would pass the clamp unchanged.
  if (std::isnan(v)) v = minValue;
  value = v < minValue ? minValue : (v > maxValue ? maxValue : v);
}

void Control::setTag(int32_t newTag) {
  if (listener) listener->controlTagWillChange(this);
  tag = newTag;
  if (listener) listener->controlTagDidChange(this);
}

void Control::valueChanged() {
  if (listener) listener->valueChanged(this);
}

void Control::beginEdit() {
  if (++editing != 1) return;
  if (listener) listener->controlBeginEdit(this);
  if (Frame* f = getFrame(); f && f->getCallback()) f->getCallback()->beginEdit(tag);
}

void Control::endEdit() {
  // An end without a begin is ignored, so the count cannot go negative.
  if (editing == 0 || --editing != 0) return;
  if (listener) listener->controlEndEdit(this);
  if (Frame* f = getFrame(); f && f->getCallback()) f->getCallback()->endEdit(tag);
}

void Control::setBackground(Bitmap* bitmap) {
  background.reset(bitmap);
  setDirty();
}

}  // namespace krvtk
