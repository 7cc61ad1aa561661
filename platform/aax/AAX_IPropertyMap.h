#pragma once

#include "AAX.h"

// Properties of a component or a meter, filled by the plug-in, held by the host.
class AAX_IPropertyMap {
 public:
  virtual ~AAX_IPropertyMap() {}
  virtual AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) = 0;
};
