// The exports of the edition linked into a test program, handed to the host
// stand-in as if it had resolved them from the library.
#pragma once

#include "AAX_Exports.h"
#include "KRVHostPlugin.h"

extern "C" {
AAX_Result ACFStartup(AAX_IHostServices* hostServices);
AAX_Result ACFShutdown();
AAX_Result ACFRegisterPlugin(AAX_ICollection* collection);
AAX_Result ACFRegisterComponent(AAX_CTypeID component);
AAX_Result ACFGetClassFactory(AAX_CTypeID component, void** factory);
AAX_Result ACFCanUnloadNow();
AAX_Result ACFGetSDKVersion(uint64_t* version);
}

inline KRVHostEntryPoints linkedEntryPoints() {
  KRVHostEntryPoints e;
  e.startup = &ACFStartup;
  e.shutdown = &ACFShutdown;
  e.registerPlugin = &ACFRegisterPlugin;
  e.registerComponent = &ACFRegisterComponent;
  e.getClassFactory = &ACFGetClassFactory;
  e.canUnloadNow = &ACFCanUnloadNow;
  e.getSDKVersion = &ACFGetSDKVersion;
  return e;
}
