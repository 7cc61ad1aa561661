/*
 * Collects one effect's description into the public `effect` record. Components and property maps
 * are created here, lent to the library as raw pointers and recognised by address when they come
 * back.
 */
#include "KRVHostEffectDescriptor.h"

AAX_IComponentDescriptor* KRVHostEffectDescriptor::NewComponentDescriptor() {
  if (mPlan.nullComponentDescriptor) return nullptr;
  mComponents.push_back(std::make_unique<KRVHostComponentDescriptor>(mPlan));
  return mComponents.back().get();
}

AAX_Result KRVHostEffectDescriptor::AddComponent(AAX_IComponentDescriptor* component) {
  const AAX_Result result = mPlan.answer("AddComponent");
  if (result != AAX_SUCCESS) return result;
  for (const auto& own : mComponents) {
    if (own.get() != component) continue;
    // Stores a snapshot, so the component must be complete by now; later changes to its descriptor
    // do not reach the effect.
    effect.components.push_back(own->component());
    return AAX_SUCCESS;
  }
  return AAX_ERROR_NULL_OBJECT;
}

AAX_Result KRVHostEffectDescriptor::AddName(const char* name) {
  // Recorded before the plan answers, so a planned failure still leaves the name in the record.
  // AddProcPtr works the other way round and records nothing on failure.
  effect.name = name ? name : "";
  return mPlan.answer("AddName");
}

AAX_Result KRVHostEffectDescriptor::AddCategory(uint32_t category) {
  effect.categories.push_back(category);
  return mPlan.answer("AddCategory");
}

AAX_Result KRVHostEffectDescriptor::AddProcPtr(void* proc, AAX_CProcPtrID id) {
  const AAX_Result result = mPlan.answer("AddProcPtr");
  if (result != AAX_SUCCESS) return result;
  if (!proc) return AAX_ERROR_NULL_OBJECT;
  // A second procedure under the same identifier replaces the first.
  effect.procs[id] = proc;
  return AAX_SUCCESS;
}

AAX_IPropertyMap* KRVHostEffectDescriptor::NewPropertyMap() {
  // The counter advances on refused requests too. With nullMeterPropertyMapAt = 1 the first
  // request gets a map, the second null, the third a map again; -1 matches none of them.
  if (mMapsMade++ == mPlan.nullMeterPropertyMapAt) return nullptr;
  mMaps.push_back(std::make_unique<KRVHostPropertyMap>());
  return mMaps.back().get();
}

AAX_Result KRVHostEffectDescriptor::AddResourceInfo(AAX_EResourceType type, const char* info) {
  effect.resources.emplace_back(type, info ? info : "");
  return mPlan.answer("AddResourceInfo");
}

AAX_Result KRVHostEffectDescriptor::AddMeterDescription(AAX_CTypeID id, const char* name,
                                                        AAX_IPropertyMap* properties) {
  // The properties stay empty unless the pointer matches a map made here.
  KRVHostMeterDescription meter{id, name ? name : "", {}};
  for (const auto& map : mMaps)
    if (map.get() == properties) meter.properties = map->properties;
  effect.meters.push_back(std::move(meter));
  return mPlan.answer("AddMeterDescription");
}
