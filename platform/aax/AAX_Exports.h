#pragma once

#include <cstdint>

#include "AAX.h"
#include "AAX_ICollection.h"
#include "AAX_IHostServices.h"

// Signatures of the library's exported entry points, as the host resolves them.
extern "C" {
typedef AAX_Result (*ACFStartupProc)(AAX_IHostServices* hostServices);
typedef AAX_Result (*ACFShutdownProc)();
typedef AAX_Result (*ACFRegisterPluginProc)(AAX_ICollection* collection);
typedef AAX_Result (*ACFRegisterComponentProc)(AAX_CTypeID component);
typedef AAX_Result (*ACFGetClassFactoryProc)(AAX_CTypeID component, void** factory);
typedef AAX_Result (*ACFCanUnloadNowProc)();
typedef AAX_Result (*ACFGetSDKVersionProc)(uint64_t* version);
}

// The answers the exports give besides AAX results.
constexpr AAX_Result kACF_OK = 0;
constexpr AAX_Result kACF_False = 1;
constexpr AAX_Result kACF_Unexpected = AAX_Result(0x8000FFFF);
constexpr AAX_Result kACF_NoInterface = AAX_Result(0x80004002);
