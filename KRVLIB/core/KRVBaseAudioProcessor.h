#pragma once

#include <cstdint>

#include "KRVMasterAudioProcessor.h"

// The engine contract. Channel arrays hold one pointer per channel followed by
// null entries, so a null second entry means a mono component.
class KRVBaseAudioProcessor {
 public:
  virtual ~KRVBaseAudioProcessor() {}
  virtual void processFloat(float** inputs, float** outputs, int32_t frames) = 0;
  virtual void processDouble(double** inputs, double** outputs, int32_t frames) = 0;
  virtual void bypassFloat(float** inputs, float** outputs, int32_t frames) = 0;
  virtual void bypassDouble(double** inputs, double** outputs, int32_t frames) = 0;
  virtual int32_t getLatency() = 0;
  virtual int32_t getReservedValue() = 0;
  virtual bool setSampleRate(double rate) = 0;
  virtual void reset() = 0;
  virtual bool reservedCheckA() = 0;
  virtual bool reservedCheckB() = 0;
  virtual void setParameter(int32_t index, double value) = 0;
  virtual bool getMeterValue(int32_t index, double* out) = 0;

  // Set by the binding before every process or bypass call; not owned.
  KRVMasterAudioProcessor* master = nullptr;
};
