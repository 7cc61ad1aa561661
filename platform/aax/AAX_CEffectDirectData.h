#pragma once

#include "AAX_IEffectDirectData.h"

// The SDK's direct-data base: keeps the host controller and the parameters
// object and hands each wake-up to the product.
class AAX_CEffectDirectData : public AAX_IEffectDirectData {
 public:
  AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) override {
    mController = controller;
    mParameters = parameters;
    return AAX_SUCCESS;
  }
  AAX_Result Uninitialize() override {
    mController = nullptr;
    mParameters = nullptr;
    return AAX_SUCCESS;
  }
  AAX_Result TimerWakeup(AAX_IPrivateDataAccess* access) override { return TimerWakeup_PrivateDataAccess(access); }

  AAX_IController* Controller() const { return mController; }
  AAX_IEffectParameters* GetEffectParameters() const { return mParameters; }

 protected:
  virtual AAX_Result TimerWakeup_PrivateDataAccess(AAX_IPrivateDataAccess*) { return AAX_SUCCESS; }

 private:
  AAX_IController* mController = nullptr;
  AAX_IEffectParameters* mParameters = nullptr;
};
