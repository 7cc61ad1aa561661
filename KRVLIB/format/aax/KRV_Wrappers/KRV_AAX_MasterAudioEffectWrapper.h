#pragma once

#include "KRVMasterAudioProcessor.h"

// Gives the engine the instance's time information; lives in the exchange block.
class KRV_AAX_MasterAudioEffectWrapper : public KRVMasterAudioProcessor {
 public:
  ~KRV_AAX_MasterAudioEffectWrapper() override {}
  KRVTimeInfo* getTimeInfo() override { return &timeInfo; }

  KRVTimeInfo timeInfo{};
};
