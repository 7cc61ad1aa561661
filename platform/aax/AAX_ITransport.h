#pragma once

#include <cstdint>

#include "AAX.h"

// The host's transport as the render procedures read it.
class AAX_ITransport {
 public:
  virtual ~AAX_ITransport() {}
  virtual AAX_Result GetCurrentTempo(double* tempo) const = 0;
  virtual AAX_Result GetCurrentNativeSampleLocation(int64_t* location) const = 0;
  virtual AAX_Result GetCurrentTickPosition(int64_t* ticks) const = 0;
  virtual AAX_Result IsTransportPlaying(bool* playing) const = 0;
};
