#pragma once
// Told about a control's value changes, edits and tag changes.
#include <cstdint>

namespace krvtk {

class Control;

class ControlListener {
 public:
  virtual ~ControlListener() = default;
  virtual void valueChanged(Control* control) = 0;
  virtual void controlBeginEdit(Control* control) {}
  virtual void controlEndEdit(Control* control) {}
  virtual void controlTagWillChange(Control* control) {}
  virtual void controlTagDidChange(Control* control) {}
};

}  // namespace krvtk
