// The product controller's whole job: the instance's state chunk, an 8-byte
// head (a version word and the product code) followed by the state blob.
// Each edition's controller is this class with its own product code.
#pragma once

#include <cstdint>

#include "KRVBaseParametersController.h"

constexpr uint32_t kKRVStateChunkHeadSize = 8;
constexpr uint32_t kKRVStateChunkVersion = 0x02000000;

class KRVStateChunkController : public KRVBaseParametersController {
 public:
  // productCode: the four-character identifier ('KPQH' is stored as "HQPK").
  explicit KRVStateChunkController(uint32_t productCode) : productCode(productCode) {}

  void parameterChanged(int32_t index, double value) override {}
  uint32_t getStateChunk(uint8_t** data) override;
  void setStateChunk(const uint8_t* data, uint32_t size, const AAX_SPlugInChunk* hostChunk) override;
  void reservedHook() override {}

 private:
  bool acceptsCode(const uint8_t* code) const;
  void replayWorkingValues();

  uint32_t productCode;
};
