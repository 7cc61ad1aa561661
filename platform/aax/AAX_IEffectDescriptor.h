#pragma once

#include "AAX.h"
#include "AAX_IComponentDescriptor.h"
#include "AAX_IPropertyMap.h"

// One effect: name, category, components, factories, resources and meters.
class AAX_IEffectDescriptor {
 public:
  virtual ~AAX_IEffectDescriptor() {}
  virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
  // Takes a copy of the component as it stands.
  virtual AAX_Result AddComponent(AAX_IComponentDescriptor* component) = 0;
  virtual AAX_Result AddName(const char* name) = 0;
  virtual AAX_Result AddCategory(uint32_t category) = 0;
  virtual AAX_Result AddProcPtr(void* proc, AAX_CProcPtrID id) = 0;
  virtual AAX_IPropertyMap* NewPropertyMap() = 0;
  virtual AAX_Result AddResourceInfo(AAX_EResourceType type, const char* info) = 0;
  virtual AAX_Result AddMeterDescription(AAX_CTypeID id, const char* name, AAX_IPropertyMap* properties) = 0;
};
