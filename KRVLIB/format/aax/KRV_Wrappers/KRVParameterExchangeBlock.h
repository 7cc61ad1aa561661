#pragma once

#include "KRVParameterModel.h"
#include "KRV_AAX_MasterAudioEffectWrapper.h"

// Private data shared by the render callbacks and the direct-data timer.
// Slots 0..H-1: the host value the engine was last given.
// Slots H..N-1: a value queued for the engine, negative for none.
struct KRVParameterExchangeBlock {
  float slots[kKRVParameterCount];
  KRV_AAX_MasterAudioEffectWrapper master;
};

constexpr float kKRVSlotTaken = -1.0f;
constexpr float kKRVSlotInitial = -1.666f;
