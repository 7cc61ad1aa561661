/*
 * Hands out effect descriptors and gathers what is registered with them into `package`. The plan
 * can withhold a descriptor or refuse an effect, in which case nothing is recorded.
 */
#include "KRVHostCollection.h"

AAX_IEffectDescriptor* KRVHostCollection::NewDescriptor() {
  if (mPlan.nullDescriptor) return nullptr;
  // Each descriptor has its own allocation, so pointers handed out earlier survive the vector's
  // growth.
  mDescriptors.push_back(std::make_unique<KRVHostEffectDescriptor>(mPlan));
  return mDescriptors.back().get();
}

AAX_Result KRVHostCollection::AddEffect(const char* effectID, AAX_IEffectDescriptor* effect) {
  const AAX_Result result = mPlan.answer("AddEffect");
  if (result != AAX_SUCCESS) return result;
  for (const auto& own : mDescriptors) {
    // Matched by address: a null or foreign descriptor falls through to the error below.
    if (own.get() != effect) continue;
    KRVHostEffect recorded = own->effect;
    recorded.effectId = effectID ? effectID : "";
    package.effects.push_back(std::move(recorded));
    return AAX_SUCCESS;
  }
  return AAX_ERROR_NULL_OBJECT;
}

AAX_Result KRVHostCollection::SetManufacturerName(const char* name) {
  package.manufacturer = name ? name : "";
  return AAX_SUCCESS;
}

AAX_Result KRVHostCollection::AddPackageName(const char* name) {
  package.packageNames.push_back(name ? name : "");
  return AAX_SUCCESS;
}

AAX_Result KRVHostCollection::SetPackageVersion(uint32_t version) {
  package.packageVersion = version;
  return AAX_SUCCESS;
}
