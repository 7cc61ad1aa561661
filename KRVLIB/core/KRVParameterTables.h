// Process-wide tables built from the product hooks when the library loads.
#pragma once

#include <cstdint>

#include "KRVParameterModel.h"

extern char* gParameterIds[kKRVParameterCount];
extern uint8_t gHostParameterFlags[kKRVHostParameterCount];
extern int32_t gMeterParameterList[kKRVMeterListSize];

// The meter slots in ascending order, at most 64, the rest -1.
void fillMeterParameterList(int32_t (&list)[kKRVMeterListSize]);
// Rebuilds the three tables from the hooks; run once at load, exposed for tests.
void krvBuildParameterTables();
