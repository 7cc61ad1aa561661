#pragma once

#include "AAX_CEffectDirectData.h"
#include "KRVParameterModel.h"

// Moves the queued values of slots H..N-1 into the exchange block on the
// host's timer and reports a changed engine latency.
class KRV_AAX_DirectData : public AAX_CEffectDirectData {
 public:
  static AAX_IEffectDirectData* create();
  KRV_AAX_DirectData();

  double pendingCopy[kKRVParameterCount];
  int32_t lastLatency = -1;

 protected:
  AAX_Result TimerWakeup_PrivateDataAccess(AAX_IPrivateDataAccess* access) override;

 private:
  AAX_Result reportLatency(AAX_IPrivateDataAccess* access);
  AAX_Result deliverPending(AAX_IPrivateDataAccess* access);
};
