#pragma once

#include "AAX.h"

// Access to an instance's private data, granted by the host outside its render call.
class AAX_IPrivateDataAccess {
 public:
  virtual ~AAX_IPrivateDataAccess() {}
  virtual AAX_Result ReadPortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* buffer) = 0;
  virtual AAX_Result WritePortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* buffer) = 0;
};
