#pragma once

#include <cstdint>

// What the controller wrapper needs of an open editor: values pushed into it,
// word that the preset state's modified flag changed, and word that the
// instance side is going so the editor drops its link back.
class KRV_AAX_EditorLink {
 public:
  virtual ~KRV_AAX_EditorLink() {}
  virtual void setParameterFromHost(int32_t index, double value) = 0;
  // A host may echo a set before the preset state has taken the change, or
  // after it: the editor shows the flag again once the state holds it.
  virtual void presetModifiedChanged() = 0;
  virtual void controllerWrapperGone() = 0;
};
