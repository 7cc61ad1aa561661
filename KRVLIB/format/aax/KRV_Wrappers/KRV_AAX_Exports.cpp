// The library's entry points, resolved by name by the host.
#include "AAX_Exports.h"
#include "AAX_Register.h"
#include "KRVPresetState.h"
#include "KRV_AAX_Describe.h"

// C linkage keeps the names unmangled and default visibility keeps them exported even when the
// build hides its symbols; lookup by name needs both.
#define KRV_AAX_EXPORT extern "C" __attribute__((visibility("default")))

KRV_AAX_EXPORT AAX_Result ACFStartup(AAX_IHostServices* hostServices) {
  AAX_SetHostServices(hostServices);
  return kACF_OK;
}

KRV_AAX_EXPORT AAX_Result ACFShutdown() {
  AAX_SetHostServices(nullptr);
  return kACF_OK;
}

KRV_AAX_EXPORT AAX_Result ACFRegisterPlugin(AAX_ICollection* collection) {
  // An exception must not cross the C boundary into the host, so it becomes an error code.
  try {
    return AAXRegisterPlugin(collection, &GetEffectDescriptions);
  } catch (...) {
    return kACF_Unexpected;
  }
}

KRV_AAX_EXPORT AAX_Result ACFRegisterComponent(AAX_CTypeID) { return kACF_OK; }

// Every object is reached through the factories of the description.
KRV_AAX_EXPORT AAX_Result ACFGetClassFactory(AAX_CTypeID, void** factory) {
  // Cleared so that the caller is not left with a stale pointer beside the error.
  if (factory) *factory = nullptr;
  return kACF_NoInterface;
}

// Each parameters object creates a preset state in its constructor, and a live one keeps the
// library loaded.
KRV_AAX_EXPORT AAX_Result ACFCanUnloadNow() { return krvLivePresetStates() == 0 ? kACF_OK : kACF_False; }

KRV_AAX_EXPORT AAX_Result ACFGetSDKVersion(uint64_t* version) {
  if (!version) return AAX_ERROR_NULL_OBJECT;
  *version = kAAX_SDKVersion;
  return kACF_OK;
}
