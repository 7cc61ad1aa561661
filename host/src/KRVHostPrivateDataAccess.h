#pragma once

#include "AAX_IPrivateDataAccess.h"
#include "KRVHostContext.h"

// Direct access to an instance's private data for one timer wake-up.
class KRVHostPrivateDataAccess : public AAX_IPrivateDataAccess {
 public:
  explicit KRVHostPrivateDataAccess(KRVHostContext& context) : mContext(context) {}

  AAX_Result ReadPortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* buffer) override;
  AAX_Result WritePortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* buffer) override;

  // Failures a test injects: the next reads or writes of this field fail.
  AAX_CFieldIndex failingField = -1;
  int failReads = 0;
  int failWrites = 0;
  int reads = 0;
  int writes = 0;

 private:
  void* span(AAX_CFieldIndex field, uint32_t offset, uint32_t size);
  KRVHostContext& mContext;
};
