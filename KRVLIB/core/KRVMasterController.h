#pragma once

#include <cstdint>

class KRVPresetState;
class KRVBaseParametersController;

// The instance's controller as the product side and the preset state reach it.
class KRVMasterController {
 public:
  virtual ~KRVMasterController() {}
  virtual void setParameter(int32_t index, double value) = 0;
  virtual void setGlobalSetting(int32_t number, double value) = 0;
  virtual int32_t getGlobalSetting(int32_t number, double* value) = 0;
  virtual KRVPresetState* getPresetState() = 0;
  virtual KRVBaseParametersController* getParametersController() = 0;
};
