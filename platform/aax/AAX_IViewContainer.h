#pragma once

#include "AAX.h"

// The host's window for a plug-in's view, as the GUI object sees it.
class AAX_IViewContainer {
 public:
  virtual ~AAX_IViewContainer() {}
  // AAX_EViewContainer_Type.
  virtual int32_t GetType() = 0;
  // The native window of the kind GetType names.
  virtual void* GetPtr() = 0;
  // The view asks for a new size (pixels).
  virtual AAX_Result SetViewSize(AAX_Point& size) = 0;
  // A click on the control of a host parameter, offered for the host's own
  // handling (AAX_EModifiers bits); the host answers whether it took it.
  virtual AAX_Result HandleParameterMouseDown(AAX_CParamID id, uint32_t modifiers) = 0;
};
