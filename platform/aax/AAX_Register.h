#pragma once

#include "AAX.h"
#include "AAX_ICollection.h"

// Written by the plug-in: describes its effects into the host's collection.
typedef AAX_Result (*AAX_CDescribeProc)(AAX_ICollection* collection);

// The SDK's registration entry: runs the description and turns a failure or
// an exception into the answer for the host.
AAX_Result AAXRegisterPlugin(AAX_ICollection* collection, AAX_CDescribeProc describe);

// The SDK's version as the export reports it.
constexpr uint64_t kAAX_SDKVersion = 0x0002030000000000ULL;
