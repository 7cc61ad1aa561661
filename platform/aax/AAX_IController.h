#pragma once

#include "AAX.h"

// The host's per-instance controller as the plug-in's objects reach it.
class AAX_IController {
 public:
  virtual ~AAX_IController() {}
  virtual AAX_Result GetSampleRate(AAX_CSampleRate* rate) const = 0;
  virtual AAX_Result GetSignalLatency(int32_t* samples) const = 0;
  virtual AAX_Result SetSignalLatency(int32_t samples) = 0;
  virtual AAX_Result GetCurrentMeterValue(AAX_CTypeID meter, float* value) const = 0;
  // Delivers a data packet to a data port of the algorithm context.
  virtual AAX_Result PostPacket(AAX_CFieldIndex field, const void* data, uint32_t size) = 0;
};
