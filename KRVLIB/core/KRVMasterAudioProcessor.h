#pragma once

#include "KRVTimeInfo.h"

// What the host binding gives an engine: the instance's transport.
class KRVMasterAudioProcessor {
 public:
  virtual ~KRVMasterAudioProcessor() {}
  virtual KRVTimeInfo* getTimeInfo() = 0;
};
