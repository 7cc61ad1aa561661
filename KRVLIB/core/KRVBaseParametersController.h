#pragma once

#include <cstdint>

struct AAX_SPlugInChunk;
class KRVMasterController;

// The product's per-instance controller; it owns the state chunk.
class KRVBaseParametersController {
 public:
  virtual ~KRVBaseParametersController() {}
  virtual void parameterChanged(int32_t index, double value) = 0;
  virtual uint32_t getStateChunk(uint8_t** data) = 0;
  virtual void setStateChunk(const uint8_t* data, uint32_t size, const AAX_SPlugInChunk* hostChunk) = 0;
  virtual void reservedHook() = 0;

  KRVMasterController* owner = nullptr;  // not owned
};
