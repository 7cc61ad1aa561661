/*
 * Declares the collection a library registers its effects into; it owns effect descriptors through
 * unique_ptr and exposes the resulting package as a public member.
 */
#pragma once

#include <memory>
#include <vector>

#include "AAX_ICollection.h"
#include "KRVHostEffectDescriptor.h"

// The host's collection: what a library registers.
class KRVHostCollection : public AAX_ICollection {
 public:
  KRVHostCollection() = default;
  explicit KRVHostCollection(const KRVHostFailurePlan& plan) : mPlan(plan) {}

  AAX_IEffectDescriptor* NewDescriptor() override;
  AAX_Result AddEffect(const char* effectID, AAX_IEffectDescriptor* effect) override;
  AAX_Result SetManufacturerName(const char* name) override;
  AAX_Result AddPackageName(const char* name) override;
  AAX_Result SetPackageVersion(uint32_t version) override;

  KRVHostPackage package;

 private:
  // A copy, so the plan given to the constructor need not outlive the collection.
  KRVHostFailurePlan mPlan;
  std::vector<std::unique_ptr<KRVHostEffectDescriptor>> mDescriptors;
};
