/*
 * Copies bytes between a caller's buffer and an instance's private blocks, with span() checking
 * the range for both directions. Injected failures are used up before any data is touched, and the
 * counters rise only for copies that were made.
 */
#include "KRVHostPrivateDataAccess.h"

#include <cstring>

void* KRVHostPrivateDataAccess::span(AAX_CFieldIndex field, uint32_t offset, uint32_t size) {
  uint32_t blockSize = 0;
  auto* block = static_cast<uint8_t*>(mContext.privateBlock(field, &blockSize));
  // Compares size with the room after offset because offset + size could wrap: in a block of 16,
  // offset 12 admits size 4 but not 5.
  if (!block || offset > blockSize || size > blockSize - offset) return nullptr;
  return block + offset;
}

AAX_Result KRVHostPrivateDataAccess::ReadPortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size,
                                                    void* buffer) {
  if (field == failingField && failReads > 0) {
    --failReads;
    return AAX_ERROR_NOT_INITIALIZED;
  }
  void* at = span(field, offset, size);
  if (!at || !buffer) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
  std::memcpy(buffer, at, size);
  ++reads;
  return AAX_SUCCESS;
}

AAX_Result KRVHostPrivateDataAccess::WritePortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size,
                                                     const void* buffer) {
  if (field == failingField && failWrites > 0) {
    --failWrites;
    return AAX_ERROR_NOT_INITIALIZED;
  }
  void* at = span(field, offset, size);
  if (!at || !buffer) return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
  std::memcpy(at, buffer, size);
  ++writes;
  return AAX_SUCCESS;
}
