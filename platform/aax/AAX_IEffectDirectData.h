#pragma once

#include "AAX.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IPrivateDataAccess.h"

// The per-instance object the host wakes on its timer with private-data access.
class AAX_IEffectDirectData {
 public:
  virtual ~AAX_IEffectDirectData() {}
  virtual AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) = 0;
  virtual AAX_Result Uninitialize() = 0;
  virtual AAX_Result TimerWakeup(AAX_IPrivateDataAccess* access) = 0;
};

typedef AAX_IEffectDirectData* (*AAX_CreateEffectDirectDataProc)();
