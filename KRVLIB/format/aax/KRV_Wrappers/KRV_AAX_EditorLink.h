#pragma once

#include <cstdint>

// What the controller wrapper needs of an open editor: values pushed into it,
// and word that the instance side is going so the editor drops its link back.
class KRV_AAX_EditorLink {
 public:
  virtual ~KRV_AAX_EditorLink() {}
  virtual void setParameterFromHost(int32_t index, double value) = 0;
  virtual void controllerWrapperGone() = 0;
};
