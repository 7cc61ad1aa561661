/*
 * Declares the recorder for one effect, which owns the component descriptors and property maps it
 * lends out.
 */
#pragma once

#include <memory>
#include <vector>

#include "AAX_IEffectDescriptor.h"
#include "KRVHostComponentDescriptor.h"

// Records one effect's description.
class KRVHostEffectDescriptor : public AAX_IEffectDescriptor {
 public:
  explicit KRVHostEffectDescriptor(const KRVHostFailurePlan& plan) : mPlan(plan) {}

  AAX_IComponentDescriptor* NewComponentDescriptor() override;
  AAX_Result AddComponent(AAX_IComponentDescriptor* component) override;
  AAX_Result AddName(const char* name) override;
  AAX_Result AddCategory(uint32_t category) override;
  AAX_Result AddProcPtr(void* proc, AAX_CProcPtrID id) override;
  AAX_IPropertyMap* NewPropertyMap() override;
  AAX_Result AddResourceInfo(AAX_EResourceType type, const char* info) override;
  AAX_Result AddMeterDescription(AAX_CTypeID id, const char* name, AAX_IPropertyMap* properties) override;

  // Filled in step by step as the library calls in, and read directly by the owner.
  KRVHostEffect effect;

 private:
  // Held by reference and passed on to component descriptors, so the plan must outlive them too.
  const KRVHostFailurePlan& mPlan;
  std::vector<std::unique_ptr<KRVHostComponentDescriptor>> mComponents;
  std::vector<std::unique_ptr<KRVHostPropertyMap>> mMaps;
  // Requests so far, counted from 0 for comparison with nullMeterPropertyMapAt.
  int mMapsMade = 0;
};
