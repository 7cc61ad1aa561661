// One chunk record as the host stores it: a head and the data behind it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "AAX.h"

struct AAX_SPlugInChunk {
  int32_t fSize;  // bytes of fData
  int32_t fVersion;
  AAX_CTypeID fManufacturerID;
  AAX_CTypeID fProductID;
  AAX_CTypeID fPlugInID;
  AAX_CTypeID fChunkID;
  char fName[32];
  uint8_t fData[1];  // fSize bytes in the host's allocation
};

// Bytes a host allocates for a record holding `dataSize` bytes.
constexpr size_t AAX_PlugInChunkAllocation(uint32_t dataSize) {
  return offsetof(AAX_SPlugInChunk, fData) + (dataSize > 0 ? dataSize : 1);
}
